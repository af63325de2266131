/*
 * Keeps the routes between screens as functions in static edges, so a screen hands over its own
 * edge without knowing what follows. MakeGraph fills them with lambdas that hold this graph, and
 * OnDestroy empties them. Following an edge removes the current screen before the next template is
 * placed on the canvas.
 */
#include "scenes/graph/SceneGraph.h"

#include "base/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "scenes/gameplay/GameplayScene.h"
#include "scenes/graph/InitialScene.h"
#include "scenes/mainmenu/MainMenuScene.h"
#include "scenes/tutorial/TutorialScene.h"

namespace Korvanel::Games::Quillory::Scenes {

void SceneGraph::MakeGraph()
{
    InitialScene::Loaded = [this] { LoadTutorialScene(); };
    TutorialScene::Completed = [this] { LoadMainMenuScene(); };
    MainMenuScene::Today = [this] { LoadGameplayScene(); };
    GameplayScene::Completed = [this] { LoadMainMenuScene(); };
    GameplayScene::MainMenu = [this] { LoadMainMenuScene(); };
    GameplayScene::PlayAgain = [this] { LoadGameplayScene(); };
    // Has to come last: it replaces the default Loaded edge set above, and would itself be
    // overwritten if it ran earlier.
    SetupConditionalEdges();
}

void SceneGraph::SetupConditionalEdges()
{
    switch (firstScreen) {
    case FirstScreen::ByRule:
        // Read once: a tutorial completed during this run leads on by its own edge.
        if (TutorialScene::IsCompleted())
            InitialScene::Loaded = [this] { LoadMainMenuScene(); };
        break;
    // Nothing to change, as the default Loaded edge already leads to the tutorial.
    case FirstScreen::Tutorial:
        break;
    case FirstScreen::MainMenu:
        InitialScene::Loaded = [this] { LoadMainMenuScene(); };
        break;
    case FirstScreen::Gameplay:
        InitialScene::Loaded = [this] { LoadGameplayScene(); };
        break;
    }
}

void SceneGraph::OnDestroy()
{
    // The edges point at this graph; a later one sets them again.
    for (Edge* edge : { &InitialScene::Loaded, &TutorialScene::Completed, &MainMenuScene::Today,
             &GameplayScene::Completed, &GameplayScene::MainMenu, &GameplayScene::PlayAgain })
        *edge = nullptr;
}

void SceneGraph::HandleSceneCompleted(const Edge& directedEdge)
{
    if (currentScene != nullptr) {
        Engine::Scene::Destroy(*currentScene);
        // Cleared before the edge runs, so that if InstantiateScene throws, no pointer to the
        // destroyed screen remains.
        currentScene = nullptr;
    }
    // An empty edge still closes the current screen but opens no other.
    if (directedEdge) {
        // A copy: running the edge may reassign the static it came from.
        const Edge edge = directedEdge;
        edge();
    }
}

void SceneGraph::InstantiateScene(const Engine::Template& screenTemplate)
{
    if (canvas == nullptr)
        throw Base::InvalidOperationException("The scene graph has no canvas to place screens on");
    Engine::GameObject& screen = Engine::Scene::Instantiate(screenTemplate, *canvas);
    currentScene = &screen;
    screen.SetAsFirstSibling();
}

} // namespace Korvanel::Games::Quillory::Scenes
