/*
 * Passes the engine's callbacks on to hooks that a screen can override, and logs the screen's name
 * at the start.
 */
#include "scenes/base/SceneBase.h"

#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "scenes/base/ISceneGraph.h"
#include "scenes/base/ScreenLogger.h"

namespace Korvanel::Games::Quillory::Scenes {

// A screen that overrides Start must call this one, or its view is not logged.
void SceneBase::Start()
{
    ScreenLogger::Log(Name());
}

void SceneBase::OnEnable()
{
    RegisterForEvents();
}

void SceneBase::OnDisable()
{
    UnregisterForEvents();
}

void SceneBase::Update()
{
    if (Engine::Input::GetKeyDown(Engine::KeyCode::Escape))
        HandleBackButtonPressed();
    else if (Engine::Input::GetKeyDown(Engine::KeyCode::Menu))
        HandleMenuButtonPressed();
}

ISceneGraph* SceneBase::FindSceneGraph()
{
    return Engine::Scene::FindObjectOfType<ISceneGraph>();
}

} // namespace Korvanel::Games::Quillory::Scenes
