#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/CapturingLogSink.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Engine;

namespace {

// A silent mono clip of `seconds` at 1000 frames per second.
std::shared_ptr<const AudioClip> ClipOf(double seconds)
{
    const auto frames = static_cast<std::size_t>(seconds * 1000.0);
    return std::make_shared<AudioClip>("clip", 1, 1000, std::vector<std::int16_t>(frames, 0));
}

} // namespace

TEST(AudioClip, LengthFollowsFramesChannelsAndRate)
{
    const AudioClip stereo("s", 2, 4000, std::vector<std::int16_t>(8001, 0));
    EXPECT_EQ(stereo.Frames(), 4000U);
    EXPECT_DOUBLE_EQ(stereo.Length(), 1.0);
    EXPECT_EQ(stereo.Samples().size(), 8000U);
}

TEST(AudioSource, PlaysUntilTheClipsLengthHasPassed)
{
    AudioSource source;
    source.SetClip(ClipOf(1.0));
    source.Play();
    source.Advance(0.6);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_DOUBLE_EQ(source.Time(), 0.6);
    source.Advance(0.39);
    EXPECT_TRUE(source.IsPlaying());
    source.Advance(0.02);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_DOUBLE_EQ(source.Time(), 0.0);
}

TEST(AudioSource, LoopingWrapsAndPlayRestartsFromTheBeginning)
{
    AudioSource source;
    source.SetClip(ClipOf(1.0));
    source.SetLoop(true);
    source.Play();
    source.Advance(2.25);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.Time(), 0.25, 1e-9);
    source.Play();
    EXPECT_DOUBLE_EQ(source.Time(), 0.0);
}

TEST(AudioSource, PauseHoldsTimeAndUnPauseResumes)
{
    AudioSource source;
    source.SetClip(ClipOf(1.0));
    source.Play();
    source.Advance(0.5);
    source.Pause();
    EXPECT_FALSE(source.IsPlaying());
    source.Advance(5.0);
    EXPECT_DOUBLE_EQ(source.Time(), 0.5);
    source.UnPause();
    EXPECT_TRUE(source.IsPlaying());
    source.Pause();
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_DOUBLE_EQ(source.Time(), 0.5) << "playing a paused source resumes it";
    source.Advance(0.6);
    EXPECT_FALSE(source.IsPlaying());

    // Pausing a source that does not play leaves nothing to resume.
    source.Pause();
    source.UnPause();
    EXPECT_FALSE(source.IsPlaying());
}

TEST(AudioSource, StopAndClipChangeEndPlayback)
{
    AudioSource source;
    source.SetClip(ClipOf(1.0));
    source.Play();
    source.PlayOneShot(ClipOf(3.0));
    source.Advance(0.3);
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(source.OneShots().empty());
    EXPECT_DOUBLE_EQ(source.Time(), 0.0);

    source.Play();
    source.SetClip(ClipOf(2.0));
    EXPECT_FALSE(source.IsPlaying());
}

TEST(AudioSource, WithoutAClipNothingPlays)
{
    AudioSource source;
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    source.Advance(1.0);
    EXPECT_FALSE(source.IsPlaying());
}

TEST(AudioSource, OneShotsOverlapAndEndOnTheirOwn)
{
    CapturingLogSink log;
    AudioSource source;
    source.SetClip(ClipOf(10.0));
    source.PlayOneShot(ClipOf(0.5), 0.5F);
    source.PlayOneShot(ClipOf(1.0));
    EXPECT_TRUE(source.IsPlaying());
    source.Advance(0.7);
    ASSERT_EQ(source.OneShots().size(), 1U);
    EXPECT_FLOAT_EQ(source.OneShots()[0].volumeScale, 1.0F);
    source.Advance(0.4);
    EXPECT_FALSE(source.IsPlaying());
    // The one-shots never touched the source's own clip.
    EXPECT_DOUBLE_EQ(source.Clip()->Length(), 10.0);

    source.PlayOneShot(nullptr);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "without an audio clip"));
}

TEST(AudioSource, DisablingSilencesAndRefusesToPlay)
{
    CapturingLogSink log;
    AudioSource source;
    source.SetClip(ClipOf(1.0));
    source.Play();
    source.PlayOneShot(ClipOf(1.0));
    source.SetEnabled(false);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_FLOAT_EQ(source.EffectiveVolume(), 0.0F);

    source.Play();
    source.PlayOneShot(ClipOf(1.0));
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(log.Count(LogLevel::Warning), 2U);

    source.SetEnabled(true);
    EXPECT_FALSE(source.IsPlaying()) << "enabling does not start playback";
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
}

TEST(AudioSource, EffectiveVolumeFollowsTheOutputGroup)
{
    AudioMixer mixer("Master", { "Music" });
    const AudioMixerSnapshot& quiet = mixer.AddSnapshot("Quiet", { { "Music", 0.5F } });
    static_cast<void>(quiet);
    AudioSource source;
    source.SetVolume(1.7F);
    EXPECT_FLOAT_EQ(source.Volume(), 1.0F);
    source.SetVolume(0.8F);
    EXPECT_FLOAT_EQ(source.EffectiveVolume(), 0.8F);
    source.SetOutputGroup(mixer.FindGroup("Music"));
    EXPECT_FLOAT_EQ(source.EffectiveVolume(), 0.4F);
}

TEST(AudioSource, SeekingIsClampedToTheClip)
{
    AudioSource source;
    source.SetClip(ClipOf(2.0));
    source.SetTime(5.0);
    EXPECT_DOUBLE_EQ(source.Time(), 2.0);
    source.SetTime(-1.0);
    EXPECT_DOUBLE_EQ(source.Time(), 0.0);
}
