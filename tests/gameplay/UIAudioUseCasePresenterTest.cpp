/*
 * Tests the presenter that loads a theme's music and effects one after another, moves the mixer
 * between menu and gameplay, and obeys the two audio switches. The fixture wires it to real
 * sources and a mixer in a headless world, and time passes only when the runner is told to run
 * frames. A test usually loads first, whose callback enters the game, then flips a switch, plays
 * an effect or destroys the screen and looks at the sources. Switch changes reach the presenter
 * through the use case's change event, so several tests check that the subscription ends with the
 * screen.
 */
#include "gameplay/audio/UIAudioUseCasePresenter.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/platform/Resources.h"
#include "engine/tasks/Task.h"
#include "gameplay/audio/AudioUseCase.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

using namespace Engine;
using Korvanel::Games::Quillory::UIAudioUseCasePresenter;
using Korvanel::Games::Quillory::UseCases::Audio::Impl::AudioUseCase;

namespace {

const std::string Music = "Themes/Christmas/BackgroundMusic2";
const std::string Selected = "Themes/Christmas/TileSelectedSoundEffect";
const std::string Matched = "Themes/Christmas/TilesMatchedSoundEffect";
const std::string Completed = "Themes/Christmas/GameCompletedSoundEffect";

// The presenter over a mixer of its own, four sources on child objects and the switches in
// memory, on a headless world whose resources are the generated assets.
class AudioPresenterTest : public ::testing::Test {
protected:
    AudioPresenterTest()
    {
        // The two snapshots differ only in the music level, 0 against 0.5, so the music volume
        // alone shows how far a transition has come.
        menu = &mixer.AddSnapshot("OnMenu", { { "Music", 0.0F }, { "Effects", 1.0F } });
        gameplay = &mixer.AddSnapshot("OnGameplay", { { "Music", 0.5F }, { "Effects", 1.0F } });
        // The loads go through the current Resources, so the fixture's own must be installed
        // before a test starts one. The destructor puts the earlier one back.
        previous = Resources::SetCurrent(&assets);
        Scene::Instantiate(
            [this](GameObject& root) {
                root.SetName("Audio");
                presenter = &root.AddComponent<UIAudioUseCasePresenter>();
                // Makes a child object with one source routed to the given mixer group. The world
                // owns it; the fixture keeps plain pointers.
                const auto source = [&root](const char* name, const AudioMixerGroup* group) {
                    auto& made = root.AddChild(name).AddComponent<AudioSource>();
                    made.SetOutputGroup(group);
                    return &made;
                };
                music = source("BackgroundMusic", mixer.FindGroup("Music"));
                music->SetLoop(true);
                presenter->SetBackgroundMusic(music);
                // The assignment inside the call gives the presenter and the effects array the
                // same source, so tests can look at exactly what the presenter plays.
                presenter->SetTileSelectedSoundEffect(effects[0] = source("Selected", mixer.FindGroup("Effects")));
                presenter->SetTilesMatchedSoundEffect(effects[1] = source("Matched", mixer.FindGroup("Effects")));
                presenter->SetGameCompletedSoundEffect(effects[2] = source("Completed", mixer.FindGroup("Effects")));
                presenter->SetOnMenuSnapshot(menu);
                presenter->SetOnGameplaySnapshot(gameplay);
                presenter->SetAudioUseCase(&audio);
            },
            runner.GetWorld().Root());
    }
    // Runs before the members are destroyed, so the current pointer never refers to a destroyed
    // Resources.
    ~AudioPresenterTest() override { Resources::SetCurrent(previous); }

    // Loads the clips as a task, which calls OnGameplayEnter when done, and waits for it.
    void Load(const std::string& musicPath)
    {
        // The path is captured by value because the task may still need it after the caller's
        // string is gone. The handle is kept in a member so that the task lives on while frames
        // run.
        task = std::make_unique<Task>([this, musicPath] {
            return presenter->LoadAudioAssetsAsync(musicPath, Selected, Matched, Completed, [this] {
                ++loaded;
                presenter->OnGameplayEnter();
            });
        });
        ASSERT_TRUE(runner.RunUntil([this] { return loaded > 0; }, 30));
    }

    [[nodiscard]] float Volume(const char* group) const { return mixer.FindGroup(group)->Volume(); }

    Resources assets { QUILLORY_ASSETS_DIR };
    // Whatever was current before this fixture, possibly null.
    Resources* previous = nullptr;
    // The mixer and the switches outlive the world whose sources and presenter use them.
    AudioMixer mixer { "Test", { "Music", "Effects" } };
    const AudioMixerSnapshot* menu = nullptr;
    const AudioMixerSnapshot* gameplay = nullptr;
    AudioUseCase audio { nullptr };
    // A step of 1/64 s is exact in binary, so 64 frames add up to exactly one second and the time
    // checks gather no rounding error.
    HeadlessRunner runner { 1.0F / 64.0F };
    UIAudioUseCasePresenter* presenter = nullptr;
    AudioSource* music = nullptr;
    std::array<AudioSource*, 3> effects {};
    // Declared after the runner and so destroyed before it, while the world and the presenter the
    // task refers to still exist.
    std::unique_ptr<Task> task;
    // Counts how often the done callback ran, so a test can tell never, once and repeated apart.
    int loaded = 0;
};

} // namespace

TEST_F(AudioPresenterTest, LoadsOneClipAfterAnotherThenEntersTheGame)
{
    std::size_t mostPending = 0;
    task = std::make_unique<Task>([this] {
        return presenter->LoadAudioAssetsAsync(Music, Selected, Matched, Completed, [this] {
            ++loaded;
            presenter->OnGameplayEnter();
        });
    });
    int frames = 0;
    while (loaded == 0 && frames < 30) {
        // Sampled before every frame. Loads started side by side would show here as more than one
        // pending.
        mostPending = std::max(mostPending, assets.PendingCount());
        runner.RunFrames(1);
        ++frames;
    }
    ASSERT_EQ(loaded, 1);
    EXPECT_EQ(mostPending, 1U) << "each load waits for the one before";
    // Four clips, each waiting for the one before, cannot be done in fewer than four frames.
    EXPECT_GE(frames, 4);
    EXPECT_EQ(music->Clip()->Name(), "BackgroundMusic2");
    EXPECT_EQ(effects[0]->Clip()->Name(), "TileSelectedSoundEffect");
    EXPECT_EQ(effects[1]->Clip()->Name(), "TilesMatchedSoundEffect");
    EXPECT_EQ(effects[2]->Clip()->Name(), "GameCompletedSoundEffect");
    EXPECT_NEAR(music->Clip()->Length(), 45.0, 0.1);

    // Entered: the music loops and the mixer leaves the menu state within a beat.
    EXPECT_TRUE(music->IsClipPlaying());
    EXPECT_TRUE(music->Loop());
    EXPECT_EQ(mixer.Target(), gameplay);
    EXPECT_EQ(music->Output(), AudioOutput::Current());
    // Entering must finish within transitionIn. The start level is 0, so reaching 0.5 shows that
    // the whole move was made.
    runner.RunFor(UIAudioUseCasePresenter::transitionIn);
    EXPECT_FALSE(mixer.IsTransitioning()) << "the later, quick request won over the slow one";
    EXPECT_FLOAT_EQ(Volume("Music"), 0.5F);
    // Together with the transition this is a little over 50 s of a 45 s clip, so the position
    // wraps to just above 5 s, below the 6 checked.
    runner.RunFor(50.0F);
    EXPECT_TRUE(music->IsClipPlaying()) << "past its 45 s it goes round";
    EXPECT_LT(music->Time(), 6.0);

    presenter->OnGameplayExit();
    EXPECT_EQ(mixer.Target(), menu);
    // Half way through the exit the level must lie strictly between 0.5 and 0, which a jump at
    // either end would fail.
    runner.RunFor(UIAudioUseCasePresenter::transitionIn / 2);
    EXPECT_GT(Volume("Music"), 0.0F);
    EXPECT_LT(Volume("Music"), 0.5F);
    // The second half gets 0.05 s more, about three frames, so that rounding to whole frames
    // cannot leave the transition a step short.
    runner.RunFor(UIAudioUseCasePresenter::transitionIn / 2 + 0.05F);
    EXPECT_FALSE(mixer.IsTransitioning());
    EXPECT_FLOAT_EQ(Volume("Music"), 0.0F);
    EXPECT_FLOAT_EQ(Volume("Effects"), 1.0F) << "the completed sound still sounds after the exit";
}

TEST_F(AudioPresenterTest, ATextWithoutMusicLoadsTheEffectsAndStillEntersTheGame)
{
    // The source starts with another clip, so a null clip afterwards shows that the load cleared
    // it and did not merely leave it unset.
    music->SetClip(std::make_shared<const AudioClip>("Old", 1, 8000, std::vector<std::int16_t>(800, 1)));
    Load("");
    EXPECT_EQ(music->Clip(), nullptr) << "no clip for a skipped path";
    EXPECT_FALSE(music->IsPlaying());
    EXPECT_NE(effects[2]->Clip(), nullptr);
    EXPECT_EQ(mixer.Target(), gameplay);
}

TEST_F(AudioPresenterTest, AMissingFileLeavesItsSourceWithoutAClip)
{
    Load("Themes/Christmas/NoSuchMusic");
    EXPECT_EQ(music->Clip(), nullptr);
    EXPECT_NE(effects[0]->Clip(), nullptr);
    // A failed load does not stop the sequence: the remaining clips are loaded and the done
    // callback still runs exactly once.
    EXPECT_EQ(loaded, 1);
}

TEST_F(AudioPresenterTest, TheMusicFollowsItsSwitchAtOnce)
{
    // Switched off before the load, so the clip arrives at a source that is already disabled.
    audio.SetBackgroundMusicEnabled(false);
    Load(Music);
    EXPECT_FALSE(music->Enabled());
    EXPECT_FALSE(music->IsPlaying()) << "entering the game with the switch off plays nothing";
    EXPECT_EQ(music->Output(), nullptr);

    audio.SetBackgroundMusicEnabled(true);
    EXPECT_TRUE(music->IsClipPlaying()) << "switched on, it starts";
    runner.RunFor(3.0F);
    // Three seconds less a small tolerance: the music ran from the moment the switch went on, with
    // no second OnGameplayEnter.
    EXPECT_GT(music->Time(), 2.9);

    audio.SetBackgroundMusicEnabled(false);
    EXPECT_FALSE(music->IsPlaying()) << "off silences it at once";
    EXPECT_EQ(music->EffectiveVolume(), 0.0F);
    // Switching off stops the music rather than holding it, so it restarts at 0. A window that
    // goes away holds the position instead.
    audio.SetBackgroundMusicEnabled(true);
    EXPECT_TRUE(music->IsClipPlaying());
    EXPECT_EQ(music->Time(), 0.0) << "on again, from the beginning";

    // The sounds switch leaves the music alone.
    runner.RunFor(1.0F);
    // Had the effects switch restarted the music, the time would be back at 0 and not close to one
    // second.
    audio.SetSoundEffectsEnabled(false);
    EXPECT_GT(music->Time(), 0.9);
}

TEST_F(AudioPresenterTest, EffectsPlayFromTheStartOnlyWhileTheirSwitchIsOn)
{
    Load(Music);
    for (AudioSource* effect : effects) {
        presenter->PlaySoundEffect(effect);
        EXPECT_TRUE(effect->IsPlaying()) << effect->Object().Name();
    }
    // Moves the effects off position 0, as otherwise a replay from the start could not be told
    // from one that did nothing.
    runner.RunFor(0.05F);
    presenter->PlaySoundEffect(effects[1]);
    EXPECT_EQ(effects[1]->Time(), 0.0) << "again from the start";
    runner.RunFor(10.0F);
    for (AudioSource* effect : effects)
        EXPECT_FALSE(effect->IsPlaying()) << effect->Object().Name() << " ends after its clip";

    // One effect is set going so that the switch has something to silence; the other two have
    // already ended.
    presenter->PlaySoundEffect(effects[2]);
    audio.SetSoundEffectsEnabled(false);
    for (AudioSource* effect : effects) {
        EXPECT_FALSE(effect->Enabled());
        EXPECT_FALSE(effect->IsPlaying()) << effect->Object().Name() << " is silenced at once";
    }
    // With the switch off a play request does nothing, and it is not remembered: turning the
    // switch on below stays silent.
    presenter->PlaySoundEffect(effects[0]);
    EXPECT_FALSE(effects[0]->IsPlaying());
    EXPECT_TRUE(music->IsClipPlaying());
    // A null source is accepted and ignored.
    presenter->PlaySoundEffect(nullptr);

    audio.SetSoundEffectsEnabled(true);
    EXPECT_FALSE(effects[0]->IsPlaying()) << "turning sounds on plays nothing by itself";
    presenter->PlaySoundEffect(effects[0]);
    EXPECT_TRUE(effects[0]->IsPlaying());
}

TEST_F(AudioPresenterTest, TheSwitchesInForceWhenTheScreenIsMadeApply)
{
    // A use case of its own, switched off before the presenter exists, so no change event can be
    // what disables the sources. It must outlive the presenter, which subscribes to it.
    AudioUseCase quiet(nullptr);
    quiet.SetBackgroundMusicEnabled(false);
    quiet.SetSoundEffectsEnabled(false);
    UIAudioUseCasePresenter* made = nullptr;
    AudioSource* madeMusic = nullptr;
    AudioSource* madeEffect = nullptr;
    Scene::Instantiate(
        [&](GameObject& root) {
            made = &root.AddComponent<UIAudioUseCasePresenter>();
            madeMusic = &root.AddChild("Music").AddComponent<AudioSource>();
            madeEffect = &root.AddChild("Effect").AddComponent<AudioSource>();
            made->SetBackgroundMusic(madeMusic);
            made->SetTileSelectedSoundEffect(madeEffect);
            made->SetAudioUseCase(&quiet);
        },
        runner.GetWorld().Root());
    EXPECT_FALSE(madeMusic->Enabled());
    EXPECT_FALSE(madeEffect->Enabled());
    made->OnGameplayEnter(); // without snapshots or effects of its own: nothing to move
    // The presenter also listens from here on: a later change enables the effect source.
    quiet.SetSoundEffectsEnabled(true);
    EXPECT_TRUE(madeEffect->Enabled());
    // Destroyed at once and not at the end of a frame, because quiet is a local and must have no
    // listener left when it goes out of scope.
    Scene::DestroyImmediate(made->Object());
    EXPECT_FALSE(quiet.PropertyChanged().HasHandlers());
}

TEST_F(AudioPresenterTest, AGoneScreenNoLongerListensToTheSwitches)
{
    Load(Music);
    EXPECT_TRUE(audio.PropertyChanged().HasHandlers());
    // The subscription has to end within this call; the next check comes before another frame has
    // run.
    Scene::Destroy(presenter->Object());
    EXPECT_FALSE(audio.PropertyChanged().HasHandlers()) << "let go as the screen goes";
    runner.RunFrames(1);
    // Nothing is checked after these two. The test passes if the changes reach no destroyed
    // presenter.
    audio.SetBackgroundMusicEnabled(false);
    audio.SetSoundEffectsEnabled(false);
}

TEST_F(AudioPresenterTest, AScreenGoneWhileLoadingEndsTheLoad)
{
    // Run by the world, as work nobody keeps: it must not reach the screen afterwards.
    Task::Run([this] {
        return presenter->LoadAudioAssetsAsync(Music, Selected, Matched, Completed, [this] { ++loaded; });
    });
    // Two frames leave the load part way, since the four clips need at least four.
    runner.RunFrames(2);
    Scene::Destroy(presenter->Object());
    runner.RunFrames(10);
    // The done callback never ran, and no clip is left pending for the screen that went.
    EXPECT_EQ(loaded, 0);
    EXPECT_EQ(assets.PendingCount(), 0U);
}

// The window away (focus lost, minimised): the game's music holds, also when the game
// enters meanwhile, and goes on where it stood when the window comes back.
TEST_F(AudioPresenterTest, TheMusicHoldsWhileTheWindowIsAwayAndGoesOnAfter)
{
    World& world = runner.GetWorld();
    world.SetApplicationPaused(true);
    // Loading goes on while the application is paused, so the callback enters the game in the
    // background.
    Load(Music);
    runner.RunFor(1.0F);
    // The source counts as playing although its time stands still, so callers cannot read the hold
    // from this flag.
    EXPECT_TRUE(music->IsClipPlaying());
    EXPECT_DOUBLE_EQ(music->Time(), 0.0) << "entered in the background: not a note yet";
    EXPECT_FLOAT_EQ(Volume("Music"), 0.0F) << "and the mixer still in the menu state";

    world.SetApplicationPaused(false);
    runner.RunFor(1.0F);
    // The tolerance of 0.02 s leaves room for one frame of 1/64 s, about 0.016.
    EXPECT_NEAR(music->Time(), 1.0, 0.02);
    EXPECT_FLOAT_EQ(Volume("Music"), 0.5F);

    world.SetApplicationPaused(true);
    const double heldAt = music->Time();
    runner.RunFor(5.0F);
    EXPECT_DOUBLE_EQ(music->Time(), heldAt);
    world.SetApplicationPaused(false);
    runner.RunFor(0.5F);
    EXPECT_NEAR(music->Time(), heldAt + 0.5, 0.02);
    // IsPaused stands for a pause made by the game. The window's hold must not show in it, or the
    // music might wait for a resume that nobody sends.
    EXPECT_FALSE(music->IsPaused()) << "the game never paused it";
}
