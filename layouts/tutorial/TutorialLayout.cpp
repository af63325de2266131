#include "layouts/tutorial/TutorialLayout.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "gameplay/board/UIGameplayUseCasePresenter.h"
#include "layouts/gameplay/BoardLayout.h"
#include "scenes/tutorial/TutorialScene.h"

namespace Korvanel::Games::Quillory::Layouts {

using UseCases::Gameplay::ScreenUI::Impl::UIGameplayUseCasePresenter;

Engine::Template TutorialLayout::Template()
{
    return [](Engine::GameObject& root) {
        root.SetName("Tutorial");
        root.Transform().Stretch();
        Engine::GameObject& board = Engine::Scene::Instantiate(BoardLayout::Template(), root);
        // A cleared board leads straight on to the step's closing alert and the next board,
        // so the tutorial has no completed dialog.
        board.GetComponent<UIGameplayUseCasePresenter>()->SetGameCompletedDialog(nullptr);
        if (Engine::GameObject* completed = board.FindChild("GameCompletedDialog"))
            Engine::Scene::Destroy(*completed);
        // Nor has it an in-game menu; the presenter keeps the control, hidden.
        if (Engine::GameObject* menu = board.FindChild("Menu"))
            menu->SetActive(false);
        root.AddComponent<Scenes::TutorialScene>();
    };
}

} // namespace Korvanel::Games::Quillory::Layouts
