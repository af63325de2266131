/*
 * Runs the menu's two messages and passes a chosen level on to the gameplay screen. Start and each
 * return to the foreground go through ShowMessageIfAny, where the introduction takes precedence
 * over the all-done message. A stored preference decides on the first and a static flag, shared by
 * all instances of the menu, on the second; both use the same overlay.
 */
#include "scenes/mainmenu/MainMenuScene.h"

#include "base/Delegate.h"
#include "common/interapp/InterApp.h"
#include "common/utils/PreferencesHelper.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/ui/Animator.h"
#include "gameplay/context/QuilloryContext.h"
#include "scenes/mainmenu/UIDailyChallengesUseCasePresenter.h"

namespace Korvanel::Games::Quillory::Scenes {

using Common::Utils::PreferencesHelper;
using Context::QuilloryContext;

void MainMenuScene::Awake()
{
    dailyChallengeUseCasePresenter = Object().GetComponentInChildren<Presenter>();
    if (dailyChallengeUseCasePresenter == nullptr)
        Engine::Log::Error("The main menu has no daily challenges to offer");
}

void MainMenuScene::Start()
{
    SceneBase::Start();
    ShowMessageIfAny();
}

void MainMenuScene::OnApplicationPause(bool paused)
{
    // Going to the background ends the period, so the all-done message may show again on return.
    if (paused)
        levelsCompletedMessageShown = false;
    else
        ShowMessageIfAny();
}

void MainMenuScene::RegisterForEvents()
{
    if (dailyChallengeUseCasePresenter != nullptr)
        dailyChallengeUseCasePresenter->TodayButtonClicked() += Base::Bind<&MainMenuScene::HandleTodayButtonClicked>(this);
}

void MainMenuScene::UnregisterForEvents()
{
    if (dailyChallengeUseCasePresenter != nullptr)
        dailyChallengeUseCasePresenter->TodayButtonClicked() -= Base::Bind<&MainMenuScene::HandleTodayButtonClicked>(this);
}

void MainMenuScene::HandleBackButtonPressed()
{
    Engine::Application::Current().Quit();
}

void MainMenuScene::HandleTodayButtonClicked(const void*, const TodayChallengeEventArgs& e)
{
    // Set before the edge is followed, because the gameplay screen reads the mode while it is
    // being made.
    QuilloryContext::SetCurrentGameMode(e.Mode);
    if (ISceneGraph* graph = FindSceneGraph())
        graph->HandleSceneCompleted(Today);
}

void MainMenuScene::ShowMessageIfAny()
{
    // Only the key's presence counts, not its value.
    if (!PreferencesHelper::HasKey(IntroductionShowedKey)) {
        ShowMessage(intro);
        return;
    }
    ShowCompletedLevelsMessage();
}

void MainMenuScene::ShowCompletedLevelsMessage()
{
    // Also taken when a new menu opens after a level in the same period: the flag is static, so
    // the message is not repeated and the overlay is taken down.
    if (levelsCompletedMessageShown || !QuilloryContext::DailyChallengesGateway().IsLevelsCompleted()) {
        HideMessage(remember);
        return;
    }
    levelsCompletedMessageShown = true;
    ShowMessage(remember);
}

void MainMenuScene::ShowMessage(Engine::Animator* message)
{
    if (overlay != nullptr)
        overlay->SetActive(true);
    if (message == nullptr)
        return;
    message->Object().SetActive(true);
    // Drops a Hide request still pending, so it cannot compete with the Show that follows.
    message->ResetTrigger("Hide");
    message->SetTrigger("Show");
}

void MainMenuScene::HideMessage(Engine::Animator* message)
{
    if (overlay != nullptr)
        overlay->SetActive(false);
    if (message != nullptr)
        message->Object().SetActive(false);
}

void MainMenuScene::HandleIntroButtonClicked()
{
    HideMessage(intro);
    // Stored only on this click, so an introduction the app was closed over appears again.
    PreferencesHelper::SetInt(IntroductionShowedKey, 1);
}

void MainMenuScene::HandleNotNowButtonClicked()
{
    HideMessage(remember);
}

void MainMenuScene::HandlePlayUnlimitedChallengesButtonClicked()
{
    HideMessage(remember);
    Common::InterApp::InterApp::OpenQuorith();
}

void MainMenuScene::HandleCommunityButtonClicked()
{
    Common::InterApp::InterApp::OpenCommunity();
}

} // namespace Korvanel::Games::Quillory::Scenes
