/*
 * Connects the tutorial's use case to the presenters of the screen and reports its completion to
 * the scene graph. Awake finds the presenters and makes the use case; the other steps depend on it
 * and do nothing when it is absent. Events should be registered before Start, because a tutorial
 * with nothing left to play completes at once and the scene would miss it.
 */
#include "scenes/tutorial/TutorialScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "gameplay/board/UIGameplayUseCasePresenter.h"
#include "gameplay/notifications/UINotificationCenterAlertPresenter.h"
#include "gameplay/notifications/UINotificationCenterBannerPresenter.h"
#include "scenes/tutorial/TutorialUseCase.h"

namespace Korvanel::Games::Quillory::Scenes {

using UseCases::Gameplay::ScreenUI::Impl::UIGameplayUseCasePresenter;
using UseCases::NotificationCenter::Impl::UINotificationCenterAlertPresenter;
using UseCases::NotificationCenter::Impl::UINotificationCenterBannerPresenter;
using UseCases::Tutorial::Impl::TutorialUseCase;

TutorialScene::TutorialScene() = default;
TutorialScene::~TutorialScene() = default;

bool TutorialScene::IsCompleted()
{
    return TutorialUseCase::IsCompleted();
}

void TutorialScene::Awake()
{
    gameplayPresenter = Object().GetComponentInChildren<UIGameplayUseCasePresenter>();
    // The board is looked up below this object, but the banner and alert presenters in the whole
    // scene, as they are not part of this screen.
    auto* banners = Engine::Scene::FindObjectOfType<UINotificationCenterBannerPresenter>();
    auto* alerts = Engine::Scene::FindObjectOfType<UINotificationCenterAlertPresenter>();
    if (gameplayPresenter == nullptr || banners == nullptr || alerts == nullptr) {
        Engine::Log::Error("The tutorial screen needs a board, a banner and an alert presenter.");
        // Leaves the scene inert: tutorialUseCase stays null, and that is what the later methods
        // test.
        gameplayPresenter = nullptr;
        return;
    }
    tutorialUseCase = std::make_unique<TutorialUseCase>(*banners, *alerts, *gameplayPresenter);
}

void TutorialScene::Start()
{
    SceneBase::Start();
    if (tutorialUseCase)
        tutorialUseCase->Start();
}

void TutorialScene::RegisterForEvents()
{
    if (!tutorialUseCase)
        return;
    tutorialUseCase->RegisterForEvents();
    // Needs no null check of its own, because the use case exists only when the board presenter
    // was found.
    gameplayPresenter->RegisterForEvents();
    tutorialUseCase->Completed() += Base::Bind<&TutorialScene::HandleTutorialCompleted>(this);
}

void TutorialScene::UnregisterForEvents()
{
    if (!tutorialUseCase)
        return;
    // Reverse order of registration, with this scene's own handler taken off first.
    tutorialUseCase->Completed() -= Base::Bind<&TutorialScene::HandleTutorialCompleted>(this);
    gameplayPresenter->UnregisterForEvents();
    tutorialUseCase->UnregisterForEvents();
}

void TutorialScene::HandleTutorialCompleted(const void*, const Base::EventArgs&)
{
    // Without a scene graph the completion goes no further.
    if (auto* graph = FindSceneGraph())
        graph->HandleSceneCompleted(Completed);
}

} // namespace Korvanel::Games::Quillory::Scenes
