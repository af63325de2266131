#pragma once

#include "engine/core/Component.h"
#include "engine/core/Template.h"
#include "scenes/base/ISceneGraph.h"

namespace Engine {
class GameObject;
}

namespace Korvanel::Games::Quillory::Scenes {

// Moves the game from screen to screen. The screens are templates instantiated one at a
// time under the root UI surface, first among its children so that the notices above
// them stay on top. Each screen ends by handing the graph one of the edges, which the
// graph sets when it is created:
//
//   Initial   Loaded     -> Tutorial, or Main menu once the tutorial was completed
//   Tutorial  Completed  -> Main menu
//   Main menu Today      -> Gameplay
//   Gameplay  Completed  -> Main menu
//   Gameplay  MainMenu   -> Main menu
//   Gameplay  PlayAgain  -> Gameplay (a new instance)
class SceneGraph : public Engine::Component, public ISceneGraph {
public:
    // Where the initial screen hands over: by the graph's own rule (the tutorial until it
    // was completed), or straight to one screen, for screenshots and measurements.
    enum class FirstScreen { ByRule, Tutorial, MainMenu, Gameplay };

    // Set by the platform scene's layout before the graph is created.
    void SetTutorialTemplate(Engine::Template value) { tutorialTemplate = std::move(value); }
    void SetMainMenuTemplate(Engine::Template value) { mainMenuTemplate = std::move(value); }
    void SetGameplayTemplate(Engine::Template value) { gameplayTemplate = std::move(value); }
    void SetCanvas(Engine::GameObject* value) { canvas = value; }
    void SetFirstScreen(FirstScreen value) { firstScreen = value; }

    // Destroys the current screen (its disable hooks run now, so it lets go of everything
    // before the next screen subscribes), then follows the edge.
    void HandleSceneCompleted(const Edge& directedEdge) override;

    // The screen shown now; null before the first.
    [[nodiscard]] Engine::GameObject* CurrentScene() const { return currentScene; }

protected:
    void Awake() override { MakeGraph(); }
    void OnDestroy() override;

private:
    void MakeGraph();
    void SetupConditionalEdges();
    void LoadTutorialScene() { InstantiateScene(tutorialTemplate); }
    void LoadMainMenuScene() { InstantiateScene(mainMenuTemplate); }
    void LoadGameplayScene() { InstantiateScene(gameplayTemplate); }
    void InstantiateScene(const Engine::Template& screenTemplate);

    Engine::Template tutorialTemplate;
    Engine::Template mainMenuTemplate;
    Engine::Template gameplayTemplate;
    Engine::GameObject* canvas = nullptr;
    Engine::GameObject* currentScene = nullptr;
    FirstScreen firstScreen = FirstScreen::ByRule;
};

} // namespace Korvanel::Games::Quillory::Scenes
