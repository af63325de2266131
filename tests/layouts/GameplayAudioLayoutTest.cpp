// The gameplay screen's sound as its template builds it: the game's audio switches, the
// game's mixer and the generated Christmas music and effects, on a headless world.

#include "layouts/menu/GameplayAudioLayout.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/platform/Resources.h"
#include "engine/tasks/Task.h"
#include "gameplay/audio/UIAudioUseCasePresenter.h"
#include "gameplay/context/QuilloryContext.h"
#include "support/ScopedPlatform.h"
#include "support/StaticReset.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Engine;
using Korvanel::Games::Quillory::UIAudioUseCasePresenter;
using Korvanel::Games::Quillory::Context::QuilloryContext;
using Korvanel::Games::Quillory::Layouts::GameplayAudioLayout;

namespace {

class GameplayAudioLayoutTest : public ::testing::Test {
protected:
    // The context is reset on both sides of the test, so a switch stored by one test does not
    // decide what the next one sees.
    GameplayAudioLayoutTest()
    {
        Quillory::Testing::StaticReset::QuilloryContext();
        previous = Resources::SetCurrent(&assets);
    }
    ~GameplayAudioLayoutTest() override
    {
        // Restored in the destructor's body, while assets still exists, so the current resources
        // never point at a destroyed member.
        Resources::SetCurrent(previous);
        Quillory::Testing::StaticReset::QuilloryContext();
    }

    Testing::ScopedPlatform platform;
    Resources assets { QUILLORY_ASSETS_DIR };
    Resources* previous = nullptr;
};

} // namespace

// Follows one game from the menu into play and back. The mixer's target changes at once on
// entering and leaving, while the group volumes need running time to arrive, so each target is
// checked before the runner advances and each volume after it.
TEST_F(GameplayAudioLayoutTest, AGameMovesTheGameMixerInAndOutAndItsSourcesFollowTheSwitches)
{
    AudioMixer& mixer = GameplayAudioLayout::Mixer();
    const AudioMixerSnapshot* onMenu = mixer.FindSnapshot("OnMenu");
    const AudioMixerSnapshot* onGameplay = mixer.FindSnapshot("OnGameplay");
    ASSERT_TRUE(onMenu != nullptr && onGameplay != nullptr);
    // The state a run starts in, whatever an earlier test left.
    onMenu->TransitionTo(0.0);
    // Switched off before the template is instantiated, so the effect sources have to pick up the
    // stored value as they are built and not through a later change.
    QuilloryContext::Audio().SetSoundEffectsEnabled(false);

    HeadlessRunner runner;
    auto* presenter = Scene::Instantiate(GameplayAudioLayout::Template(), runner.GetWorld().Root())
                          .GetComponent<UIAudioUseCasePresenter>();
    AudioSource* music = presenter->BackgroundMusic();
    EXPECT_TRUE(music->Loop());
    EXPECT_EQ(music->OutputGroup(), mixer.FindGroup("Music"));
    for (AudioSource* effect :
        { presenter->TileSelectedSoundEffect(), presenter->TilesMatchedSoundEffect(), presenter->GameCompletedSoundEffect() }) {
        EXPECT_EQ(effect->OutputGroup(), mixer.FindGroup("Effects")) << effect->Object().Name();
        EXPECT_FALSE(effect->Enabled()) << effect->Object().Name() << " follows the stored switch";
    }
    // Only the effects were switched off, so the music source has to stay enabled.
    EXPECT_TRUE(music->Enabled());

    bool entered = false;
    // The task and its callbacks capture locals by reference. The flag, the runner and the
    // presenter are declared earlier and so outlive it.
    Task load([&] {
        return presenter->LoadAudioAssetsAsync("Themes/Christmas/BackgroundMusic1", "Themes/Christmas/TileSelectedSoundEffect",
            "Themes/Christmas/TilesMatchedSoundEffect", "Themes/Christmas/GameCompletedSoundEffect", [&] {
                entered = true;
                presenter->OnGameplayEnter();
            });
    });
    // Loading finishes over several steps of the runner, so the test waits for the callback.
    // Nothing after this holds if the game was never entered, hence the assertion.
    ASSERT_TRUE(runner.RunUntil([&] { return entered; }, 30));
    EXPECT_TRUE(music->IsClipPlaying());
    EXPECT_EQ(mixer.Target(), onGameplay);
    runner.RunFor(UIAudioUseCasePresenter::quarterNote);
    EXPECT_FLOAT_EQ(mixer.FindGroup("Music")->Volume(), GameplayAudioLayout::GameplayMusicVolume);
    // The source's effective volume equals its group's, so nothing else turns the music down.
    EXPECT_NEAR(music->EffectiveVolume(), GameplayAudioLayout::GameplayMusicVolume, 1e-6);

    // The effects must be enabled again before one is played, and it starts before the exit so
    // that it is still sounding while the mixer moves back to the menu.
    QuilloryContext::Audio().SetSoundEffectsEnabled(true);
    presenter->PlaySoundEffect(presenter->GameCompletedSoundEffect());
    presenter->OnGameplayExit();
    EXPECT_EQ(mixer.Target(), onMenu);
    // The extra 0.05 carries the run just past the end of the transition, so the volume is
    // compared after the fade and not on its last step.
    runner.RunFor(UIAudioUseCasePresenter::transitionIn + 0.05F);
    EXPECT_FLOAT_EQ(mixer.FindGroup("Music")->Volume(), 0.0F) << "the music fades out within a beat";
    EXPECT_TRUE(presenter->GameCompletedSoundEffect()->IsPlaying());
    EXPECT_FLOAT_EQ(presenter->GameCompletedSoundEffect()->EffectiveVolume(), 1.0F) << "while the fanfare sounds on";
}
