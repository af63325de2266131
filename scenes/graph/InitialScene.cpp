/*
 * Prepares the application context in Awake and passes the Loaded edge to the scene graph in
 * Start; without a graph it logs an error and goes no further.
 */
#include "scenes/graph/InitialScene.h"

#include "engine/core/Log.h"
#include "gameplay/context/QuilloryContext.h"
#include "scenes/graph/SceneGraph.h"

namespace Korvanel::Games::Quillory::Scenes {

void InitialScene::Awake()
{
    Context::QuilloryContext::Prepare();
}

void InitialScene::Start()
{
    SceneBase::Start();
    if (sceneGraph == nullptr) {
        Engine::Log::Error("The initial screen has no scene graph to hand over to");
        return;
    }
    sceneGraph->HandleSceneCompleted(Loaded);
}

} // namespace Korvanel::Games::Quillory::Scenes
