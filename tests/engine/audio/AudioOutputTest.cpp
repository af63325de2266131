/*
 * Checks how sources and mixers attach to the current audio output and get their time from it, in
 * a headless world that runs frame by frame. A runner brings its own output; a source follows the
 * current one while it is active and enabled, and a mixer takes one when a transition starts. The
 * tests also ask whether the world needs another frame, because an idle loop may sleep unless a
 * sound or a transition still has to end.
 */
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/CapturingLogSink.h"
#include "engine/core/GameObject.h"
#include "engine/headless/HeadlessAudio.h"
#include "engine/headless/HeadlessRunner.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

using namespace Engine;

namespace {

// Makes a silent clip with one channel. The length is cut to whole sample frames: 0.1 s at 44100
// Hz is 4410.
std::shared_ptr<const AudioClip> ClipOf(double seconds)
{
    const auto frames = static_cast<std::size_t>(seconds * 44100.0);
    return std::make_shared<AudioClip>("clip", 1, 44100, std::vector<std::int16_t>(frames, 0));
}

} // namespace

TEST(AudioOutput, AShortClipStopsAfterItsLengthOfFramesHeadless)
{
    HeadlessRunner runner; // 60 frames a second
    auto& source = runner.GetWorld().CreateObject("Tap").AddComponent<AudioSource>();
    source.SetClip(ClipOf(0.1));
    source.Play();
    // Five frames are 0.083 s, short of the clip's 0.1 s; the sixth reaches it.
    runner.RunFrames(5);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_TRUE(runner.GetWorld().NeedsNextFrame()) << "an idle loop stays awake to end it on time";
    runner.RunFrames(1);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_FALSE(runner.GetWorld().NeedsNextFrame());
}

TEST(AudioOutput, AMixerTransitionEndsAfterItsTime)
{
    HeadlessRunner runner;
    AudioMixer mixer("Master", { "Music" });
    const AudioMixerSnapshot& menu = mixer.AddSnapshot("OnMenu", { { "Music", 0.2F } });
    const AudioMixerSnapshot& gameplay = mixer.AddSnapshot("OnGameplay", { { "Music", 1.0F } });
    EXPECT_EQ(mixer.Output(), nullptr) << "a mixer at rest needs no frames";

    // Entering gameplay: a slow request away from the menu, then the quick one that wins.
    menu.TransitionTo(15.0);
    gameplay.TransitionTo(0.46875);
    EXPECT_EQ(mixer.Output(), AudioOutput::Current());
    // 28 frames are 0.4667 s, just under 0.46875 s; one more makes 0.4833 s and ends the
    // transition.
    runner.RunFrames(28);
    EXPECT_TRUE(mixer.IsTransitioning());
    EXPECT_TRUE(runner.GetWorld().NeedsNextFrame());
    runner.RunFrames(1);
    EXPECT_FALSE(mixer.IsTransitioning());
    EXPECT_FLOAT_EQ(mixer.FindGroup("Music")->Volume(), 1.0F);
    // With the transition over, nothing is left that needs time, so the loop may sleep again.
    EXPECT_FALSE(runner.GetWorld().NeedsNextFrame());
}

TEST(AudioOutput, ASourceFollowsTheOutputWhileActiveAndEnabled)
{
    // One way for a source to drop out of the scene, and the way back if there is one. The lambdas
    // capture nothing, so they convert to plain function pointers.
    struct Case {
        const char* name;
        void (*leave)(AudioSource&);
        void (*back)(AudioSource&); // none: it is gone
    };
    const Case cases[] = {
        { "disabled", [](AudioSource& s) { s.SetEnabled(false); }, [](AudioSource& s) { s.SetEnabled(true); } },
        { "hidden", [](AudioSource& s) { s.Object().SetActive(false); }, [](AudioSource& s) { s.Object().SetActive(true); } },
        { "parent hidden", [](AudioSource& s) { s.Object().Parent()->SetActive(false); },
            [](AudioSource& s) { s.Object().Parent()->SetActive(true); } },
        { "destroyed", [](AudioSource& s) { s.GetWorld().Destroy(s.Object()); }, nullptr },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world and output for each case, so the count of sources below starts without
        // leftovers.
        HeadlessRunner runner;
        AudioOutput& output = *AudioOutput::Current();
        // Built by a template, as screens are: it follows once the subtree is in the scene.
        GameObject& screen = runner.GetWorld().Instantiate(
            [](GameObject& root) {
                root.SetName("Screen");
                root.AddChild("Music").AddComponent<AudioSource>();
            },
            runner.GetWorld().Root());
        auto& music = *screen.FindChild("Music")->GetComponent<AudioSource>();
        EXPECT_EQ(music.Output(), &output);
        music.SetClip(ClipOf(1.0));
        // A looping clip does not end by itself, so if it is silent later, leaving must have
        // stopped it.
        music.SetLoop(true);
        music.Play();

        c.leave(music);
        runner.RunFrames(1);
        EXPECT_EQ(output.SourceCount(), 0U);
        // The destroyed source must not be touched from here on, so the checks below are for those
        // that can return.
        if (c.back == nullptr)
            continue;
        EXPECT_EQ(music.Output(), nullptr);
        EXPECT_FALSE(music.IsPlaying());
        c.back(music);
        EXPECT_EQ(music.Output(), &output);
        // Coming back attaches the source again but does not resume the sound; that takes a new
        // Play.
        EXPECT_FALSE(music.IsPlaying());
    }
}

TEST(AudioOutput, AnOutputThatGoesFirstLetsGoAndTheOneBeforeIsCurrentAgain)
{
    HeadlessRunner runner;
    AudioOutput* runnerAudio = AudioOutput::Current();
    AudioMixer mixer("Master", { "Music" });
    const AudioMixerSnapshot& quiet = mixer.AddSnapshot("Quiet", { { "Music", 0.0F } });
    // The mixer starts in "Quiet", so this is a real transition, and it attaches the mixer to the
    // runner's output.
    mixer.AddSnapshot("Loud", { { "Music", 1.0F } }).TransitionTo(1.0);
    auto& source = runner.GetWorld().CreateObject("Speaker").AddComponent<AudioSource>();
    // Disabled before the second output exists, so that enabling it later makes it choose an
    // output anew.
    source.SetEnabled(false);

    // Held in an optional so that it can be destroyed in the middle of the test, while the source
    // still follows it.
    std::optional<HeadlessAudio> second(runner.GetWorld());
    EXPECT_EQ(AudioOutput::Current(), &*second);
    source.SetEnabled(true);
    quiet.TransitionTo(1.0);
    EXPECT_EQ(source.Output(), &*second);
    EXPECT_EQ(mixer.Output(), runnerAudio) << "a mixer stays with the output it follows";
    second.reset();
    // The output must clear the source's pointer as it goes, or the source would be left with a
    // dangling one.
    EXPECT_EQ(source.Output(), nullptr);
    EXPECT_EQ(AudioOutput::Current(), runnerAudio);

    // Playing again finds the current output.
    source.SetClip(ClipOf(0.5));
    // The source is still enabled but has no output; Play looks for the current one instead of
    // waiting for the source to be enabled again.
    source.Play();
    EXPECT_EQ(source.Output(), runnerAudio);
    runner.RunFor(0.5F);
    EXPECT_FALSE(source.IsPlaying());
}

TEST(AudioOutput, WithoutAnOutputPlayingSaysSo)
{
    CapturingLogSink log;
    World world;
    // Stops the test if an output is still current, for then neither warning below could be
    // expected.
    ASSERT_EQ(AudioOutput::Current(), nullptr);
    auto& source = world.CreateObject("Speaker").AddComponent<AudioSource>();
    source.SetClip(ClipOf(0.1));
    source.Play();
    AudioMixer mixer("Master", { "Music" });
    mixer.AddSnapshot("A", {});
    mixer.AddSnapshot("B", {}).TransitionTo(1.0);
    // One warning comes from Play and one from TransitionTo; adding snapshots gives none.
    EXPECT_EQ(log.Count(LogLevel::Warning), 2U);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no audio output: the sound of \"Speaker\""));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no audio output: the mixer \"Master\""));
}

TEST(AudioOutput, InTheBackgroundAudioTimeStandsStillAndGoesOnAfter)
{
    HeadlessRunner runner;
    World& world = runner.GetWorld();
    AudioMixer mixer("Main", { "Music" });
    mixer.AddSnapshot("Loud", { { "Music", 1.0F } });
    const auto& quiet = mixer.AddSnapshot("Quiet", { { "Music", 0.0F } });
    auto& music = world.CreateObject("Music").AddComponent<AudioSource>();
    music.SetClip(ClipOf(10.0));
    music.SetLoop(true);
    // The group has a volume of its own beside the source's, so the fade and the mixer transition
    // below can be checked apart.
    music.SetOutputGroup(mixer.FindGroup("Music"));
    music.Play();
    auto& effects = world.CreateObject("Effects").AddComponent<AudioSource>();
    effects.SetClip(ClipOf(10.0));
    effects.Play();
    // A pause made by the game, set before the app goes to the background, to see that coming back
    // does not lift it.
    effects.Pause();
    runner.RunFor(0.5F);

    world.SetApplicationPaused(true);
    // Asked for in the background: a one-shot, a fade, a mixer transition.
    effects.PlayOneShot(ClipOf(0.2));
    music.FadeVolume(0.0F, 1.0);
    quiet.TransitionTo(1.0);
    runner.RunFrames(1);
    const double heldAt = music.Time();
    EXPECT_NEAR(heldAt, 0.5, 1e-3);
    EXPECT_FALSE(world.NeedsNextFrame()) << "nothing moves: the loop may sleep";
    // Two seconds would be enough to finish the one-shot, the fade and the transition if audio
    // time were running.
    runner.RunFor(2.0F);
    EXPECT_DOUBLE_EQ(music.Time(), heldAt);
    EXPECT_TRUE(music.IsPlaying()) << "held, not paused by the game";
    EXPECT_FLOAT_EQ(music.Volume(), 1.0F);
    EXPECT_FLOAT_EQ(mixer.GroupAt(0).Volume(), 1.0F);
    // The one-shot was accepted and is kept waiting, neither dropped nor used up.
    EXPECT_EQ(effects.OneShots().size(), 1U);

    world.SetApplicationPaused(false);
    runner.RunFor(0.5F);
    EXPECT_NEAR(music.Time(), heldAt + 0.5, 1e-3) << "it goes on from where it stood";
    // Half of the 1 s fade from 1 to 0 has passed since the return, and the same holds for the
    // mixer. The tolerance allows for time that comes in whole frames.
    EXPECT_NEAR(music.Volume(), 0.5F, 1e-3F);
    EXPECT_NEAR(mixer.GroupAt(0).Volume(), 0.5F, 1e-3F);
    // A paused source still plays its one-shots: these 0.2 s ended within the 0.5 s run, while its
    // main clip stayed at 0.
    EXPECT_TRUE(effects.OneShots().empty()) << "the one-shot sounded after";
    EXPECT_TRUE(effects.IsPaused()) << "the game's own pause stays";
    EXPECT_DOUBLE_EQ(effects.Time(), 0.0);
}
