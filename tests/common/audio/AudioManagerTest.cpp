/*
 * Exercises volume fades, the music manager and the interface sound manager against a headless
 * runner, so that fades advance only as frames are run. The fixture owns the platform, the runner
 * and one shared audio source, and puts each manager into the scene with its sources already set.
 * Most checks follow the same path: issue a command, run some frames or seconds, then look at the
 * source's clip, volume and playing state. Whether sound is enabled is kept in the preferences, so
 * the order of storing it and making a manager matters.
 */
#include "base/Exceptions.h"
#include "common/audio/AudioManagerBase.h"
#include "common/audio/AudioSourceExtensions.h"
#include "common/audio/BackgroundAudioManagerBase.h"
#include "engine/core/CapturingLogSink.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/headless/HeadlessRunner.h"
#include "support/ScopedPlatform.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using Korvanel::Common::Audio::Impl::AudioManagerBase;
using Korvanel::Common::Audio::Impl::BackgroundAudioManagerBase;
using Korvanel::Common::Utils::AudioSourceExtensions;

namespace {

// Builds a clip of constant samples, 1000 for each second: the default 10 seconds gives 10000
// samples, and the 0.1 used for a click gives 100.
std::shared_ptr<const Engine::AudioClip> Clip(const std::string& name, double seconds = 10.0)
{
    return std::make_shared<const Engine::AudioClip>(
        name, 1, 1000, std::vector<std::int16_t>(static_cast<std::size_t>(seconds * 1000.0), 100));
}

class Music final : public BackgroundAudioManagerBase { };

// Lets a test switch overlapping sounds on and off through several, and records in told each
// enabled state the base class reports.
class Sounds final : public AudioManagerBase {
public:
    bool several = false;
    std::vector<bool> told;
    void PlayButtonClick() override { Play(click); }
    [[nodiscard]] bool MultipleAudioClipsAllowed() const override { return several; }
    std::shared_ptr<const Engine::AudioClip> click = Clip("Click", 0.1);

protected:
    void HandleAudioEnabled(bool enabled) override { told.push_back(enabled); }
};

class AudioTest : public ::testing::Test {
protected:
    // A manager as a screen layout makes it: its sources set before it enters the scene.
    template <typename T, typename Setup>
    T& Make(Setup setup)
    {
        // Written from inside the callback, because the component exists only once Instantiate has
        // built the object; the reference returned stays valid as long as the scene keeps that
        // object.
        T* made = nullptr;
        Engine::Scene::Instantiate(
            [&](Engine::GameObject& root) {
                made = &root.AddComponent<T>();
                setup(*made);
            },
            Engine::Scene::Root());
        return *made;
    }
    Music& MakeMusic()
    {
        return Make<Music>([this](Music& m) { m.SetBackgroundAudioSource(&source); });
    }

    // A source on an object of its own, playing through the runner's headless output.
    Engine::AudioSource& NewSource(std::string name)
    {
        return runner.GetWorld().CreateObject(std::move(name)).AddComponent<Engine::AudioSource>();
    }

    // Declaration order matters from here on: source is created in the runner's world, so the
    // runner has to be constructed before it.
    Engine::Testing::ScopedPlatform platform;
    Engine::HeadlessRunner runner { 1.0F / 60.0F };
    Engine::AudioSource& source = NewSource("Source");
};

} // namespace

TEST_F(AudioTest, AFadeReachesItsTargetInTheGivenTime)
{
    int completed = 0;
    std::vector<float> volumes;
    AudioSourceExtensions::FadeTo(&source, 1.0F, 0.0F, 0.5F, [&] { ++completed; });
    for (int frame = 0; frame < 40; ++frame) {
        // Read before the frame runs, so volumes[i] is the volume after i frames. At 60 frames a
        // second the fade needs 30, hence above zero at index 28 and exactly zero at index 31.
        volumes.push_back(source.Volume());
        runner.RunFrames(1);
    }
    EXPECT_EQ(completed, 1);
    EXPECT_FLOAT_EQ(source.Volume(), 0.0F);
    // Falling a step a frame, it gets there in 0.5 s (30 frames), give or take one.
    for (std::size_t i = 1; i < volumes.size(); ++i)
        EXPECT_LE(volumes[i], volumes[i - 1]);
    EXPECT_GT(volumes[28], 0.0F);
    EXPECT_FLOAT_EQ(volumes[31], 0.0F);

    // No fade needed, or no time for one: done inside the call.
    for (const auto& [from, to, time] : { std::tuple { 0.3F, 0.3005F, 2.0F }, std::tuple { 0.2F, 0.9F, 0.0F } }) {
        // A gap of 0.0005 counts as no fade, yet the volume still lands on the target rather than
        // staying at 0.3.
        completed = 0;
        AudioSourceExtensions::FadeTo(&source, from, to, time, [&] { ++completed; });
        EXPECT_EQ(completed, 1);
        EXPECT_FLOAT_EQ(source.Volume(), to);
    }
    AudioSourceExtensions::FadeTo(nullptr, 0.0F, 1.0F, 1.0F, [&] { ++completed; });
    // The last pass of the loop left the count at 1, so 2 means that the callback runs even when
    // there is no source to fade.
    EXPECT_EQ(completed, 2);

    // A stopped fade holds where it was and never completes.
    AudioSourceExtensions::FadeTo(&source, 0.0F, 1.0F, 1.0F, [&] { ++completed; });
    // Ten frames are a sixth of the one-second fade, which puts the volume near 0.17 and above the
    // 0.1 checked below.
    runner.RunFrames(10);
    AudioSourceExtensions::StopFades(&source);
    const float held = source.Volume();
    runner.RunFrames(60);
    EXPECT_EQ(completed, 2);
    EXPECT_FLOAT_EQ(source.Volume(), held);
    EXPECT_GT(held, 0.1F);
}

TEST_F(AudioTest, MusicCommandsRunOneAtATimeInOrder)
{
    Music& music = MakeMusic();
    EXPECT_TRUE(music.AudioEnabled());
    source.SetVolume(0.0F);
    const auto first = Clip("First");
    const auto second = Clip("Second");
    std::vector<std::string> done;
    music.Play(first, 1.0F, [&] { done.push_back("first"); });
    music.Play(second, 1.0F, [&] { done.push_back("second"); });
    EXPECT_EQ(source.Clip(), first);
    EXPECT_TRUE(source.IsPlaying());
    // The first play began inside its own call, so only the second one counts as queued.
    EXPECT_EQ(music.QueuedCommandCount(), 1U);

    runner.RunFor(0.5F);
    // Half of the one-second fade from 0 to the music volume of 0.05.
    EXPECT_NEAR(source.Volume(), 0.025F, 0.002F);
    runner.RunFor(0.4F);
    EXPECT_EQ(source.Clip(), first);
    EXPECT_TRUE(done.empty());
    // The second fades from where the first left the volume: there already, it is done at
    // once.
    runner.RunFor(0.2F);
    EXPECT_EQ(done, (std::vector<std::string> { "first", "second" }));
    EXPECT_EQ(source.Clip(), second);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_FLOAT_EQ(source.Volume(), 0.05F);
    EXPECT_FALSE(music.IsCarryingOutCommand());

    // Pause fades out and pauses; a play without a clip resumes; stop fades out and clears.
    music.Pause(0.5F, {});
    runner.RunFor(0.6F);
    EXPECT_TRUE(source.IsPaused());
    EXPECT_FLOAT_EQ(source.Volume(), 0.0F);
    music.Play(nullptr, 0.5F, {});
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(source.Clip(), second);
    runner.RunFor(0.6F);
    EXPECT_FLOAT_EQ(source.Volume(), 0.05F);
    music.Stop(0.5F, [&] { done.push_back("stopped"); });
    runner.RunFor(0.3F);
    // The stop is only part of the way through its half-second fade. The source keeps playing
    // until the fade ends, and only then is it stopped and its clip cleared.
    EXPECT_TRUE(source.IsPlaying());
    runner.RunFor(0.3F);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.Clip(), nullptr);
    EXPECT_EQ(done.back(), "stopped");
}

TEST_F(AudioTest, WithTheMusicOffAPlayOnlyReadiesTheClipAndAStopIsAtOnce)
{
    // Stored before the manager is made, because the manager takes up its enabled state as it
    // enters the scene.
    platform.prefs.SetInt(BackgroundAudioManagerBase::BackgroundMusicEnabledKey, 0);
    Music& music = MakeMusic();
    EXPECT_FALSE(music.AudioEnabled());
    const auto clip = Clip("Theme");
    music.Play(clip, 1.0F, {});
    EXPECT_EQ(source.Clip(), clip);
    EXPECT_FALSE(source.IsPlaying());
    runner.RunFor(1.1F);

    // Started directly on the source, past the manager, so that the stop has something to silence.
    // No frame runs before the checks, which shows that the two-second fade is skipped.
    source.Play();
    int stopped = 0;
    music.Stop(2.0F, [&] { ++stopped; });
    EXPECT_EQ(stopped, 1);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_FLOAT_EQ(source.Volume(), 0.0F);

    // Switched on (and kept), it plays again.
    music.SetAudioEnabled(true, true);
    EXPECT_EQ(platform.prefs.GetInt(BackgroundAudioManagerBase::BackgroundMusicEnabledKey, -1), 1);
    music.Play(clip, 0.5F, {});
    EXPECT_TRUE(source.IsPlaying());
}

TEST_F(AudioTest, MusicThatGoesAwayMidFadeEndsItsFade)
{
    Music& music = MakeMusic();
    int completed = 0;
    music.Play(Clip("Theme"), 1.0F, [&] { ++completed; });
    // Waits behind the play, so the removal below has to drop both a running command and a queued
    // one.
    music.Stop(1.0F, [&] { ++completed; });
    runner.RunFor(0.3F);
    // The source sits on an object of its own and outlives the manager, so its volume can still be
    // watched for changes.
    Engine::Scene::Destroy(music.Object());
    runner.RunFrames(1);
    const float volume = source.Volume();
    runner.RunFor(2.0F);
    EXPECT_EQ(completed, 0);
    EXPECT_FLOAT_EQ(source.Volume(), volume);
}

TEST_F(AudioTest, InterfaceSoundsUseAFreeSourceOrTheMainOne)
{
    Engine::AudioSource& extra1 = NewSource("Extra1");
    Engine::AudioSource& extra2 = NewSource("Extra2");
    Sounds& sounds = Make<Sounds>([&](Sounds& s) {
        s.SetMainAudioSource(&source);
        s.SetExtraAudioSource1(&extra1);
        s.SetExtraAudioSource2(&extra2);
    });
    // Entering the scene reports the initial state once, without any call to SetAudioEnabled.
    EXPECT_EQ(sounds.told, std::vector<bool> { true });
    try {
        sounds.Play(nullptr);
        FAIL() << "played no clip";
    } catch (const Base::ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), "audioClip");
    }

    sounds.PlayButtonClick();
    sounds.PlayButtonClick();
    sounds.PlayButtonClick(); // both extra sources busy: dropped
    EXPECT_EQ(extra1.Clip(), sounds.click);
    EXPECT_EQ(extra2.Clip(), sounds.click);
    EXPECT_TRUE(source.OneShots().empty());
    // A click lasts 0.1 s, so after 0.2 s both extra sources are free again and the next click
    // takes the first.
    runner.RunFor(0.2F);
    sounds.PlayButtonClick();
    EXPECT_TRUE(extra1.IsPlaying());

    // Passing true plays a one-shot on the main source although several is still false. With
    // several set, a plain click goes there too, which makes two.
    sounds.PlayAudioClip(sounds.click, true);
    sounds.several = true;
    sounds.PlayButtonClick();
    EXPECT_EQ(source.OneShots().size(), 2U);

    // Off, and kept off across a new manager.
    sounds.SetAudioEnabled(false, true);
    EXPECT_EQ(sounds.told.back(), false);
    sounds.PlayAudioClip(sounds.click, true);
    EXPECT_EQ(source.OneShots().size(), 2U);
    Engine::AudioSource& other = NewSource("Other");
    Sounds& again = Make<Sounds>([&](Sounds& s) { s.SetMainAudioSource(&other); });
    EXPECT_FALSE(again.AudioEnabled());
    // Not kept, so the stored value is still off and Init brings it back.
    sounds.SetAudioEnabled(true, false);
    sounds.Init();
    EXPECT_FALSE(sounds.AudioEnabled());

    // Has to be in place before the manager is made, since the error is logged while it enters the
    // scene. Without a main source the manager never reports an enabled state.
    Engine::CapturingLogSink log;
    Sounds& broken = Make<Sounds>([](Sounds&) {});
    EXPECT_TRUE(broken.told.empty());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "MainAudioSource"));
}
