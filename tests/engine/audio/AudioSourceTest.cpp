/*
 * Drives clips, sources, one-shots and fades through a headless world, where time passes in steps
 * the runner takes rather than in real time. A test sets up the source, runs some seconds or
 * frames, then reads back the state the engine reached. The source, its object and the runner come
 * from one fixture built anew for each test, so nothing carries over between tests. Clips hold
 * silent samples, because the checks read lengths, times and volumes and never the sound itself.
 */
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/CapturingLogSink.h"
#include "engine/core/GameObject.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/tasks/Routine.h"
#include "engine/tasks/WaitUntil.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Engine;

namespace {

// A silent mono clip of `seconds` at 1000 frames per second.
std::shared_ptr<const AudioClip> ClipOf(double seconds)
{
    // The cast drops any fraction of a frame; the lengths used here come out whole, as 0.5 s gives
    // 500 frames.
    const auto frames = static_cast<std::size_t>(seconds * 1000.0);
    return std::make_shared<AudioClip>("clip", 1, 1000, std::vector<std::int16_t>(frames, 0));
}

// A source on an object of a headless world whose frames are 1/8 s, so that times add up
// exactly.
class AudioSourceTest : public ::testing::Test {
protected:
    // Members are built in this order: the speaker is made in the runner's world and the source on
    // the speaker, so reordering them would use objects that do not exist yet.
    HeadlessRunner runner { 0.125F };
    GameObject& speaker = runner.GetWorld().CreateObject("Speaker");
    AudioSource& source = speaker.AddComponent<AudioSource>();
};

} // namespace

TEST(AudioClip, LengthFollowsFramesChannelsAndRate)
{
    // 8001 samples over 2 channels make 4000 whole frames with one sample left over, which the
    // clip drops. 4000 frames at 4000 per second last 1 s.
    const AudioClip stereo("s", 2, 4000, std::vector<std::int16_t>(8001, 0));
    EXPECT_EQ(stereo.Frames(), 4000U);
    EXPECT_DOUBLE_EQ(stereo.Length(), 1.0);
    EXPECT_EQ(stereo.Samples().size(), 8000U);
}

TEST_F(AudioSourceTest, PlaysUntilTheClipsLengthHasPassed)
{
    source.SetClip(ClipOf(1.0));
    source.Play();
    runner.RunFor(0.625F);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_DOUBLE_EQ(source.Time(), 0.625);
    // Two more frames reach 0.875 s, one short of the end. The next frame brings the time to 1.0,
    // which stops the source and sets its time back to 0.
    runner.RunFor(0.25F);
    EXPECT_TRUE(source.IsPlaying());
    runner.RunFrames(1);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_DOUBLE_EQ(source.Time(), 0.0);
}

TEST_F(AudioSourceTest, LoopingWrapsAndPlayRestartsFromTheBeginning)
{
    source.SetClip(ClipOf(1.0));
    source.SetLoop(true);
    source.Play();
    // 18 frames cover the 1 s clip twice and leave 0.25 s of the third pass.
    runner.RunFor(2.25F);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.Time(), 0.25, 1e-9);
    source.Play();
    EXPECT_DOUBLE_EQ(source.Time(), 0.0);
}

TEST_F(AudioSourceTest, PauseHoldsTimeAndUnPauseResumes)
{
    source.SetClip(ClipOf(1.0));
    source.Play();
    runner.RunFor(0.5F);
    source.Pause();
    EXPECT_FALSE(source.IsPlaying());
    // Longer than the whole clip, so a pause that let time run on would show as a changed time.
    runner.RunFor(5.0F);
    EXPECT_DOUBLE_EQ(source.Time(), 0.5);
    source.UnPause();
    EXPECT_TRUE(source.IsPlaying());
    source.Pause();
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_DOUBLE_EQ(source.Time(), 0.5) << "playing a paused source resumes it";
    // The 0.5 s held over the pause plus these 0.5 s reach the clip's end.
    runner.RunFor(0.5F);
    EXPECT_FALSE(source.IsPlaying());

    // Pausing a source that does not play leaves nothing to resume.
    source.Pause();
    source.UnPause();
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, StopAndClipChangeEndPlayback)
{
    source.SetClip(ClipOf(1.0));
    source.Play();
    // Long enough to outlast the run below, so the empty list after Stop shows that Stop ended it.
    source.PlayOneShot(ClipOf(3.0));
    runner.RunFor(0.25F);
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(source.OneShots().empty());
    EXPECT_DOUBLE_EQ(source.Time(), 0.0);

    source.Play();
    source.SetClip(ClipOf(2.0));
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, WithoutAClipNothingPlays)
{
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    runner.RunFor(1.0F);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, OneShotsOverlapAndEndOnTheirOwn)
{
    CapturingLogSink log;
    source.SetClip(ClipOf(10.0));
    source.PlayOneShot(ClipOf(0.5), 0.5F);
    source.PlayOneShot(ClipOf(1.0));
    // Play was never called: a running one-shot is enough to make the source count as playing.
    EXPECT_TRUE(source.IsPlaying());
    // Past the end of the 0.5 s one-shot but not of the 1 s one. The survivor moves to index 0 and
    // keeps number 2, the order in which it was started.
    runner.RunFor(0.75F);
    ASSERT_EQ(source.OneShots().size(), 1U);
    EXPECT_FLOAT_EQ(source.OneShots()[0].volumeScale, 1.0F);
    EXPECT_EQ(source.OneShots()[0].number, 2U);
    runner.RunFor(0.25F);
    EXPECT_FALSE(source.IsPlaying());
    // The one-shots never touched the source's own clip.
    EXPECT_DOUBLE_EQ(source.Clip()->Length(), 10.0);

    source.PlayOneShot(nullptr);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "without an audio clip"));
}

TEST_F(AudioSourceTest, NotActiveAndEnabledSilencesAndRefusesToPlay)
{
    struct Case {
        const char* name;
        void (*silence)(AudioSource&);
        void (*restore)(AudioSource&);
    };
    const Case cases[] = {
        { "disabled", [](AudioSource& s) { s.SetEnabled(false); }, [](AudioSource& s) { s.SetEnabled(true); } },
        { "hidden", [](AudioSource& s) { s.Object().SetActive(false); }, [](AudioSource& s) { s.Object().SetActive(true); } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh sink for each case, so that the count of two below covers this pass alone.
        CapturingLogSink log;
        // Setting the clip also ends the playback that the previous case leaves running.
        source.SetClip(ClipOf(1.0));
        source.Play();
        source.PlayOneShot(ClipOf(1.0));
        c.silence(source);
        EXPECT_FALSE(source.IsPlaying());
        EXPECT_FLOAT_EQ(source.EffectiveVolume(), 0.0F);

        source.Play();
        source.PlayOneShot(ClipOf(1.0));
        EXPECT_FALSE(source.IsPlaying());
        // One warning from the refused Play and one from the refused PlayOneShot.
        EXPECT_EQ(log.Count(LogLevel::Warning), 2U);

        c.restore(source);
        EXPECT_FALSE(source.IsPlaying()) << "enabling does not start playback";
        source.Play();
        EXPECT_TRUE(source.IsPlaying());
    }
}

TEST_F(AudioSourceTest, EffectiveVolumeFollowsTheOutputGroup)
{
    AudioMixer mixer("Master", { "Music" });
    // No other call here sets a level for the group, so the last check relies on this snapshot
    // being in force as soon as it is added.
    const AudioMixerSnapshot& quiet = mixer.AddSnapshot("Quiet", { { "Music", 0.5F } });
    static_cast<void>(quiet);
    source.SetVolume(1.7F);
    EXPECT_FLOAT_EQ(source.Volume(), 1.0F);
    source.SetVolume(0.8F);
    EXPECT_FLOAT_EQ(source.EffectiveVolume(), 0.8F);
    source.SetOutputGroup(mixer.FindGroup("Music"));
    // The source's own 0.8 times the group's 0.5.
    EXPECT_FLOAT_EQ(source.EffectiveVolume(), 0.4F);
}

TEST_F(AudioSourceTest, SeekingIsClampedToTheClip)
{
    source.SetClip(ClipOf(2.0));
    // Seeking works without playing. The clip's length is itself an allowed time, so 5.0 becomes
    // 2.0.
    source.SetTime(5.0);
    EXPECT_DOUBLE_EQ(source.Time(), 2.0);
    source.SetTime(-1.0);
    EXPECT_DOUBLE_EQ(source.Time(), 0.0);
}

TEST_F(AudioSourceTest, AFadeReachesItsTargetInTheGivenTime)
{
    int ended = 0;
    // The volume moves in a straight line from 1.0 to 0.2, so halfway, at 0.25 s, it is 0.6.
    source.FadeVolume(0.2F, 0.5, [&] { ++ended; });
    EXPECT_TRUE(source.IsFading());
    // Nothing plays, yet the unfinished fade alone keeps the world asking for frames.
    EXPECT_TRUE(runner.GetWorld().NeedsNextFrame());
    runner.RunFor(0.25F);
    EXPECT_FLOAT_EQ(source.Volume(), 0.6F);
    EXPECT_EQ(ended, 0);
    runner.RunFor(0.25F);
    EXPECT_FLOAT_EQ(source.Volume(), 0.2F);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(source.IsFading());
    runner.RunFor(1.0F);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(runner.GetWorld().NeedsNextFrame());

    // A fade of no time ends within the call; a replaced fade never reports an end.
    source.FadeVolume(0.9F, 0.0, [&] { ++ended; });
    EXPECT_FLOAT_EQ(source.Volume(), 0.9F);
    EXPECT_EQ(ended, 2);
    // Adding 100 makes a wrongly reported end plain in the count.
    source.FadeVolume(0.0F, 1.0, [&] { ended += 100; });
    runner.RunFrames(1);
    // Setting the volume directly cancels the fade, and the second run shows that it does not
    // creep back.
    source.SetVolume(0.5F);
    EXPECT_FALSE(source.IsFading());
    runner.RunFor(1.0F);
    EXPECT_EQ(ended, 2);
    EXPECT_FLOAT_EQ(source.Volume(), 0.5F);
}

namespace {

// Fades its object's source out, waits for the fade in a routine, then stops the source.
class FadeOut : public Component {
public:
    bool stopped = false;

protected:
    void Start() override { StartRoutine(Run()); }

private:
    Routine Run()
    {
        auto* source = Object().GetComponent<AudioSource>();
        source->FadeVolume(0.0F, 0.25);
        // The lambda holds a plain pointer, so the source has to live until the fade ends.
        co_await WaitUntil([source] { return !source->IsFading(); });
        source->Stop();
        stopped = true;
    }
};

} // namespace

TEST_F(AudioSourceTest, ARoutineWaitsForAFadeAndAnEndHandlerMayDestroyTheSource)
{
    source.SetClip(ClipOf(10.0));
    source.Play();
    auto& fader = speaker.AddComponent<FadeOut>();
    // The first frame calls Start, which begins the 0.25 s fade. One frame of 0.125 s cannot
    // finish it, while the two frames after it can.
    runner.RunFrames(1);
    EXPECT_FALSE(fader.stopped);
    runner.RunFor(0.25F);
    EXPECT_TRUE(fader.stopped);
    EXPECT_FALSE(source.IsPlaying());

    // The handler runs once the output is done with its sources, so it may take the
    // source's object away at once.
    GameObject& other = runner.GetWorld().CreateObject("Other");
    auto& doomed = other.AddComponent<AudioSource>();
    // The handler destroys the object that owns the fading source, so neither reference may be
    // used after the frames below; the check looks the object up by name instead.
    doomed.FadeVolume(0.0F, 0.125, [&] { runner.GetWorld().DestroyImmediate(other); });
    runner.RunFrames(2);
    EXPECT_EQ(runner.GetWorld().Find("Other"), nullptr);
    // The speaker's source is the one left, so the destroyed one has also signed off from the
    // output.
    EXPECT_EQ(AudioOutput::Current()->SourceCount(), 1U);
}
