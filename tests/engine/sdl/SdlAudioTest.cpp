#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/CapturingLogSink.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/sdl/SdlAudio.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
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
};

TEST_P(SdlAudioTest, FollowsSourcesAndTheMixerFrameByFrame)
{
    CapturingLogSink log;
    HeadlessRunner runner;
    AudioMixer mixer("Main", { "Music" });
    mixer.AddSnapshot("Loud", { { "Music", 1.0F } });
    const auto& quiet = mixer.AddSnapshot("Quiet", { { "Music", 0.0F } });
    AudioSource source;
    source.SetOutputGroup(mixer.FindGroup("Music"));
    source.SetClip(Tone(0.25));
    {
        SdlAudio audio(runner.GetWorld());
        audio.Follow(source);
        audio.Follow(mixer);
        runner.RunFrames(1);
        EXPECT_FALSE(audio.IsAudible()) << "the device waits for the second frame";
        runner.RunFrames(1);
        const bool silent = std::string(GetParam()) != "dummy";
        EXPECT_EQ(audio.IsAudible(), !silent);
        EXPECT_EQ(log.Count(LogLevel::Warning), silent ? 1U : 0U);
        EXPECT_EQ(log.Contains(LogLevel::Warning, "runs silent"), silent);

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
        audio.Unfollow(source);
        audio.Unfollow(mixer);
    }
    EXPECT_EQ(log.Count(LogLevel::Error), 0U);
    EXPECT_LE(log.Count(LogLevel::Warning), 1U) << "no device is said once";
}

INSTANTIATE_TEST_SUITE_P(Drivers, SdlAudioTest, ::testing::Values("dummy", "no-such-driver"));

} // namespace
