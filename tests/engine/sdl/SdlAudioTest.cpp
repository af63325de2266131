#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/CapturingLogSink.h"
#include "engine/core/GameObject.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/sdl/SdlAudio.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

using namespace Engine;

namespace {

std::shared_ptr<const AudioClip> Tone(double seconds, int channels = 1, int frequency = 22050)
{
    const auto samples = static_cast<std::size_t>(seconds * frequency) * static_cast<std::size_t>(channels);
    return std::make_shared<const AudioClip>("Tone", channels, frequency, std::vector<std::int16_t>(samples, 1000));
}

// The dummy driver's device: 44100 Hz stereo.
constexpr int DeviceRate = 44100;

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
        runner.RunFrames(2);
        EXPECT_FALSE(audio.IsAudible()) << "the device waits for a sound";
        EXPECT_EQ(log.Count(LogLevel::Warning), 0U);

        source.Play();
        source.PlayOneShot(Tone(0.1));
        quiet.TransitionTo(0.5);
        EXPECT_TRUE(audio.NeedsFrames());
        runner.RunFrames(1);
        EXPECT_EQ(audio.IsAudible(), !Silent()) << "it opens in the sound's own frame";
        EXPECT_EQ(log.Count(LogLevel::Warning), Silent() ? 1U : 0U);
        EXPECT_EQ(log.Contains(LogLevel::Warning, "runs silent"), Silent());
        runner.RunFor(0.2F);
        EXPECT_TRUE(source.IsClipPlaying());
        EXPECT_NEAR(source.Time(), 0.2, 0.04);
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
            EXPECT_TRUE(audio.Mixer().IsPlaying(0)) << "the source's channel plays";
        }

        // Switching the source off silences it at once.
        source.SetEnabled(false);
        EXPECT_EQ(audio.SourceCount(), 0U);
        EXPECT_FALSE(audio.Mixer().IsPlaying(0));
    }
    EXPECT_EQ(log.Count(LogLevel::Error), 0U);
    EXPECT_LE(log.Count(LogLevel::Warning), 1U) << "no device is said once";
}

INSTANTIATE_TEST_SUITE_P(Drivers, SdlAudioTest, ::testing::Values("dummy", "no-such-driver"));

TEST(SdlAudio, ALoopingClipPickedUpInsideItselfGoesOnWithTheWholeClip)
{
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    HeadlessRunner runner;
    SdlAudio audio(runner.GetWorld());
    auto& music = runner.GetWorld().CreateObject("Music").AddComponent<AudioSource>();
    music.SetClip(Tone(0.25));
    music.SetLoop(true);
    music.Play();
    music.SetTime(0.2);
    runner.RunFrames(1);
    ASSERT_TRUE(audio.IsAudible());
    const std::size_t rest = audio.Mixer().PlayingLength(0);
    ASSERT_GT(rest, 0U);
    // The device plays the rest of the clip in real time, then loops the whole clip with
    // no frame of the game's in between.
    SDL_Delay(200);
    ASSERT_TRUE(audio.Mixer().IsPlaying(0));
    EXPECT_GT(audio.Mixer().PlayingLength(0), rest);
    runner.RunFrames(1);
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_TRUE(audio.Mixer().IsPlaying(0));
}

TEST(SdlAudio, ClosesTheDeviceAfterSilenceAndOpensItForTheNextSound)
{
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    HeadlessRunner runner;
    SdlAudio audio(runner.GetWorld(), 0.05);
    auto& effects = runner.GetWorld().CreateObject("Effects").AddComponent<AudioSource>();
    auto& music = runner.GetWorld().CreateObject("Music").AddComponent<AudioSource>();
    music.SetClip(Tone(0.25));
    music.SetLoop(true);
    for (int round = 0; round < 2; ++round) {
        effects.PlayOneShot(Tone(0.05));
        runner.RunFrames(1);
        EXPECT_TRUE(audio.IsAudible()) << round;
        EXPECT_EQ(audio.Mixer().PlayingCount(), 1) << round << ": the one-shot plays in its frame";
        runner.RunFor(0.1F);
        EXPECT_TRUE(audio.IsAudible()) << round << ": open for a while after the last sound";
        SDL_Delay(80);
        runner.RunFrames(1);
        EXPECT_FALSE(audio.IsAudible()) << round;
        // The close runs on a thread of its own, taken up on a frame once it is over.
        SDL_Delay(100);
        runner.RunFrames(1);
        EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0U) << round << ": the device is closed, SDL's audio with it";
    }
    // Looping music sounds on: the device stays, and a game's pause lets it go.
    music.Play();
    runner.RunFrames(1);
    SDL_Delay(80);
    runner.RunFrames(1);
    EXPECT_TRUE(audio.IsAudible());
    music.Pause();
    runner.RunFrames(1);
    SDL_Delay(80);
    runner.RunFrames(1);
    EXPECT_FALSE(audio.IsAudible());
    music.UnPause();
    runner.RunFrames(1);
    EXPECT_TRUE(audio.IsAudible());
    EXPECT_TRUE(audio.Mixer().IsPlaying(1)) << "the music's channel";
    EXPECT_FALSE(audio.Mixer().IsPaused(1));
}

TEST(SdlAudio, InTheBackgroundNothingSoundsAndMusicGoesOnWhereItWasHeard)
{
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    HeadlessRunner runner;
    World& world = runner.GetWorld();
    SdlAudio audio(world, 0.05);
    auto& music = world.CreateObject("Music").AddComponent<AudioSource>();
    auto& effects = world.CreateObject("Effects").AddComponent<AudioSource>();
    music.SetClip(Tone(0.4));
    music.SetLoop(true);
    music.Play();
    runner.RunFrames(1);
    ASSERT_TRUE(audio.IsAudible());
    const std::size_t whole = audio.Mixer().PlayingLength(0);
    SDL_Delay(150);

    world.SetApplicationPaused(true);
    runner.RunFrames(1);
    EXPECT_TRUE(audio.Mixer().IsPaused(0)) << "held at once";
    effects.PlayOneShot(Tone(0.05));
    runner.RunFrames(1);
    EXPECT_EQ(audio.Mixer().PlayingCount(), 1) << "a sound asked for in the background waits";
    SDL_Delay(80);
    runner.RunFrames(1);
    EXPECT_FALSE(audio.IsAudible()) << "nothing sounds: the device closes";

    world.SetApplicationPaused(false);
    runner.RunFrames(1);
    ASSERT_TRUE(audio.IsAudible());
    EXPECT_TRUE(audio.Mixer().IsPlaying(0));
    EXPECT_FALSE(audio.Mixer().IsPaused(0));
    EXPECT_EQ(audio.Mixer().PlayingCount(), 2) << "the waiting one-shot sounds now";
    const std::size_t rest = audio.Mixer().PlayingLength(0);
    // About 0.15 s of the 0.4 s had been heard: it goes on from there, not from the start.
    EXPECT_LT(rest, whole * 3 / 4);
    EXPECT_GT(rest, whole / 4);
    SDL_Delay(350);
    EXPECT_TRUE(audio.Mixer().IsPlaying(0));
    EXPECT_EQ(audio.Mixer().PlayingLength(0), whole) << "then loops the whole clip";
}

TEST(SdlAudio, SourcesPastTheirChannelsStaySilentAndLeaveTheOneShotsTheirs)
{
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    CapturingLogSink log;
    HeadlessRunner runner;
    SdlAudio audio(runner.GetWorld());
    const std::shared_ptr<const AudioClip> tone = Tone(1.0);
    std::vector<AudioSource*> sources;
    for (int i = 0; i < 50; ++i) {
        auto& source = runner.GetWorld().CreateObject("Source").AddComponent<AudioSource>();
        source.SetClip(tone);
        source.SetLoop(true);
        source.Play();
        sources.push_back(&source);
    }
    sources.back()->PlayOneShot(Tone(0.5));
    runner.RunFrames(2);
    ASSERT_TRUE(audio.IsAudible());
    EXPECT_EQ(audio.Mixer().PlayingCount(), 48 + 1) << "48 sources and the one-shot above them";
    EXPECT_TRUE(audio.Mixer().IsPlaying(47));
    EXPECT_LT(audio.Mixer().PlayingLength(48), audio.Mixer().PlayingLength(0)) << "the one-shot, shorter than the tone";
    EXPECT_EQ(log.Count(LogLevel::Warning), 1U) << "said once";
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "the later ones are silent"));
    EXPECT_TRUE(sources.back()->IsPlaying()) << "and keeps its time";
}

TEST(SdlAudio, LetsGoOfTheCopiesOfClipsNobodyHolds)
{
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    HeadlessRunner runner;
    SdlAudio audio(runner.GetWorld());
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
    EXPECT_TRUE(audio.Mixer().IsPlaying(0));
}

// A clip at the device's rate, with one channel or two, plays from its own samples; others
// from a copy. A seek skips whole frames of what plays.
TEST(SdlAudio, CopiesOnlyTheClipsNotAtTheDevicesRateAndChannels)
{
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    struct Clip {
        int channels;
        int frequency;
        bool copied;
    };
    for (const Clip clip : { Clip { 1, DeviceRate, false }, Clip { 2, DeviceRate, false }, Clip { 1, 22050, true } }) {
        const std::string name = std::to_string(clip.channels) + " at " + std::to_string(clip.frequency);
        HeadlessRunner runner;
        SdlAudio audio(runner.GetWorld());
        auto& music = runner.GetWorld().CreateObject("Music").AddComponent<AudioSource>();
        music.SetClip(Tone(1.0, clip.channels, clip.frequency));
        music.SetLoop(true);
        music.Play();
        music.SetTime(0.25);
        runner.RunFrames(1);
        ASSERT_TRUE(audio.IsAudible());
        ASSERT_EQ(audio.Mixer().Frequency(), DeviceRate);
        ASSERT_EQ(audio.Mixer().OutputChannels(), 2);
        EXPECT_EQ(audio.HeldCopyBytes() != 0, clip.copied) << name;
        EXPECT_NEAR(static_cast<double>(audio.Mixer().PlayingLength(0)), 0.75 * DeviceRate * 2, 0.05 * DeviceRate * 2)
            << name << ": the rest of the clip, in the output's samples";
    }
}

// The device's thread mixes on between frames: a clip the game lets go of while it plays
// stays until the channels playing it are halted.
TEST(SdlAudio, AClipLetGoWhilePlayingIsNotReadAfterItGoes)
{
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    HeadlessRunner runner;
    SdlAudio audio(runner.GetWorld());
    auto& music = runner.GetWorld().CreateObject("Music").AddComponent<AudioSource>();
    GameObject& effects = runner.GetWorld().CreateObject("Effects");
    music.SetClip(Tone(1.0, 1, DeviceRate));
    music.SetLoop(true);
    music.Play();
    effects.AddComponent<AudioSource>().PlayOneShot(Tone(1.0, 1, DeviceRate));
    runner.RunFrames(1);
    ASSERT_TRUE(audio.IsAudible());
    ASSERT_EQ(audio.Mixer().PlayingCount(), 2);
    EXPECT_EQ(audio.HeldCopyBytes(), 0U);

    // Nobody but the audio holds the music or the one-shot now, and no frame comes yet.
    music.SetClip(Tone(1.0, 1, DeviceRate));
    music.Play();
    runner.GetWorld().Destroy(effects);
    SDL_Delay(60);
    EXPECT_EQ(audio.Mixer().PlayingCount(), 2) << "both play on";
    runner.RunFrames(1);
    EXPECT_EQ(audio.HeldSoundCount(), 1U) << "only the new music is kept";
    EXPECT_EQ(audio.Mixer().PlayingCount(), 1);
    SDL_Delay(60);
    EXPECT_TRUE(audio.Mixer().IsPlaying(0));
}

} // namespace
