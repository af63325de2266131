#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/CapturingLogSink.h"
#include "engine/core/GameObject.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/sdl/SdlAudio.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

using namespace Engine;

namespace {

std::shared_ptr<const AudioClip> Tone(double seconds)
{
    return std::make_shared<const AudioClip>("Tone", 1, 22050, std::vector<std::int16_t>(static_cast<std::size_t>(seconds * 22050), 1000));
}

// With SDL's dummy sound driver (a device that plays into nothing) and with a driver that
// does not exist (no device at all), the model's time moves the same way.
class SdlAudioTest : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override { setenv("SDL_AUDIODRIVER", GetParam(), 1); }
    [[nodiscard]] static bool Silent() { return std::string(GetParam()) != "dummy"; }
};

TEST_P(SdlAudioTest, PlaysTheScenesSourcesAndTheMixerFrameByFrame)
{
    CapturingLogSink log;
    HeadlessRunner runner;
    AudioMixer mixer("Main", { "Music" });
    mixer.AddSnapshot("Loud", { { "Music", 1.0F } });
    const auto& quiet = mixer.AddSnapshot("Quiet", { { "Music", 0.0F } });
    {
        SdlAudio audio(runner.GetWorld());
        // No wiring: the source plays through the output that is current when it comes.
        auto& source = runner.GetWorld().CreateObject("Music").AddComponent<AudioSource>();
        EXPECT_EQ(source.Output(), &audio);
        source.SetOutputGroup(mixer.FindGroup("Music"));
        source.SetClip(Tone(0.25));
        runner.RunFrames(1);
        EXPECT_FALSE(audio.IsAudible()) << "the device waits for the second frame";
        runner.RunFrames(1);
        EXPECT_EQ(audio.IsAudible(), !Silent());
        EXPECT_EQ(log.Count(LogLevel::Warning), Silent() ? 1U : 0U);
        EXPECT_EQ(log.Contains(LogLevel::Warning, "runs silent"), Silent());

        source.Play();
        source.PlayOneShot(Tone(0.1));
        quiet.TransitionTo(0.5);
        EXPECT_TRUE(audio.NeedsFrames());
        runner.RunFor(0.2F);
        EXPECT_TRUE(source.IsClipPlaying());
        EXPECT_NEAR(source.Time(), 0.2, 0.02);
        EXPECT_TRUE(source.OneShots().empty()) << "the one-shot is over";
        EXPECT_NEAR(mixer.GroupAt(0).Volume(), 0.6F, 0.05F);
        runner.RunFor(0.4F);
        EXPECT_FALSE(source.IsPlaying()) << "the clip ended on time";
        EXPECT_FALSE(audio.NeedsFrames()) << "nothing left to follow closely";

        // A looping clip sounds on without needing frames of its own.
        source.SetLoop(true);
        source.Play();
        runner.RunFrames(1);
        EXPECT_FALSE(audio.NeedsFrames());
        source.Pause();
        runner.RunFrames(2);
        source.UnPause();
        runner.RunFrames(2);
        EXPECT_TRUE(source.IsPlaying());
        if (!Silent()) {
            EXPECT_EQ(Mix_Playing(0), 1) << "the source's channel plays";
        }

        // Switching the source off silences it at once.
        source.SetEnabled(false);
        EXPECT_EQ(audio.SourceCount(), 0U);
        if (!Silent()) {
            EXPECT_EQ(Mix_Playing(0), 0);
        }
    }
    EXPECT_EQ(log.Count(LogLevel::Error), 0U);
    EXPECT_LE(log.Count(LogLevel::Warning), 1U) << "no device is said once";
}

INSTANTIATE_TEST_SUITE_P(Drivers, SdlAudioTest, ::testing::Values("dummy", "no-such-driver"));

TEST(SdlAudio, MusicPlayingBeforeTheDeviceCameLoopsWholeAfterTheFirstRound)
{
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    HeadlessRunner runner;
    SdlAudio audio(runner.GetWorld());
    auto& music = runner.GetWorld().CreateObject("Music").AddComponent<AudioSource>();
    music.SetClip(Tone(0.25));
    music.SetLoop(true);
    music.Play();
    runner.RunFrames(2);
    ASSERT_TRUE(audio.IsAudible());
    // The device picked it up where the model had it, inside the clip.
    ASSERT_NE(Mix_GetChunk(0), nullptr);
    const Uint32 rest = Mix_GetChunk(0)->alen;
    runner.RunFor(0.25F);
    ASSERT_EQ(Mix_Playing(0), 1);
    EXPECT_GT(Mix_GetChunk(0)->alen, rest) << "from the second round on the whole clip loops";
    EXPECT_TRUE(music.IsPlaying());
}

TEST(SdlAudio, LetsGoOfTheCopiesOfClipsNobodyHolds)
{
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    HeadlessRunner runner;
    SdlAudio audio(runner.GetWorld());
    runner.RunFrames(2);
    ASSERT_TRUE(audio.IsAudible());
    auto& effects = runner.GetWorld().CreateObject("Effects").AddComponent<AudioSource>();
    // One screen after another, each with music of its own, while a one-shot plays on.
    for (int screen = 0; screen < 3; ++screen) {
        GameObject& holder = runner.GetWorld().CreateObject("Screen");
        auto& music = holder.AddComponent<AudioSource>();
        music.SetClip(Tone(1.0));
        music.SetLoop(true);
        music.Play();
        effects.PlayOneShot(Tone(0.05));
        runner.RunFrames(1);
        EXPECT_EQ(audio.HeldSoundCount(), 2U) << screen;
        runner.GetWorld().Destroy(holder);
        runner.RunFor(0.1F);
        EXPECT_EQ(audio.HeldSoundCount(), 0U) << screen << ": the music and the finished one-shot are let go";
    }
    // A clip a source still holds stays, stopped or not.
    effects.SetClip(Tone(0.05));
    effects.Play();
    runner.RunFor(0.2F);
    EXPECT_FALSE(effects.IsPlaying());
    EXPECT_EQ(audio.HeldSoundCount(), 1U);
    effects.Play();
    runner.RunFrames(1);
    EXPECT_EQ(Mix_Playing(0), 1);
}

} // namespace
