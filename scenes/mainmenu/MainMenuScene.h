#pragma once

#include "scenes/base/ISceneGraph.h"
#include "scenes/base/SceneBase.h"
#include "gameplay/dailychallenges/TodayChallengeEventArgs.h"

#include <string_view>

namespace Engine {
class Animator;
class GameObject;
} // namespace Engine

namespace Korvanel::Games::Quillory::UseCases::DailyChallenges::Impl {
class UIDailyChallengesUseCasePresenter;
}

namespace Quillory::Testing {
class StaticReset;
}

namespace Korvanel::Games::Quillory::Scenes {

// The main menu: the day's challenges. A chosen level becomes the game mode and the menu
// hands over to the gameplay screen. Over the menu it shows, behind an overlay, the
// introduction until the player has read it once, and afterwards, once per foreground
// period, a message when all four of the day's levels are done. Its back key leaves the
// game.
class MainMenuScene : public SceneBase {
public:
    // Followed when a daily challenge level was chosen.
    static inline Edge Today;

    static constexpr std::string_view IntroductionShowedKey = "Quillory.MainMenuScene.IsIntroductionShowed";

    [[nodiscard]] std::string_view Name() const override { return "MainMenu"; }

    // The two messages' animation controllers (their objects are shown and hidden with
    // them) and the overlay behind them, set in the screen layout.
    void SetIntro(Engine::Animator* value) { intro = value; }
    void SetRemember(Engine::Animator* value) { remember = value; }
    void SetOverlay(Engine::GameObject* value) { overlay = value; }

    // Bound to the messages' buttons and the community button in the screen layout.
    void HandleIntroButtonClicked();
    void HandleNotNowButtonClicked();
    void HandlePlayUnlimitedChallengesButtonClicked();
    void HandleCommunityButtonClicked();

protected:
    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void RegisterForEvents() override;
    void UnregisterForEvents() override;
    void HandleBackButtonPressed() override;

private:
    using Presenter = UseCases::DailyChallenges::Impl::UIDailyChallengesUseCasePresenter;
    using TodayChallengeEventArgs = UseCases::DailyChallenges::Impl::TodayChallengeEventArgs;

    friend class ::Quillory::Testing::StaticReset;
    // Forgets that the all-done message was shown, as a new process would.
    static void Reset() { levelsCompletedMessageShown = false; }

    void HandleTodayButtonClicked(const void* sender, const TodayChallengeEventArgs& e);
    void ShowMessageIfAny();
    void ShowCompletedLevelsMessage();
    void ShowMessage(Engine::Animator* message);
    void HideMessage(Engine::Animator* message);

    // Whether the all-done message was shown in this foreground period.
    static inline bool levelsCompletedMessageShown = false;

    Presenter* dailyChallengeUseCasePresenter = nullptr;
    Engine::Animator* intro = nullptr;
    Engine::Animator* remember = nullptr;
    Engine::GameObject* overlay = nullptr;
};

} // namespace Korvanel::Games::Quillory::Scenes
