/*
 * Gives screens a cached way to the app's context and three ways to run an action: at once, after
 * a delay, or from the main-thread queue.
 */
#include "common/context/SceneBase.h"

#include "common/utils/DelayedAction.h"
#include "common/utils/MainThreadHelper.h"
#include "engine/core/Scene.h"

namespace Korvanel::Common::Scenes {

Context::GameContext* SceneBase::GameContext()
{
    // A failed search is not remembered: the pointer stays null and the next call looks again.
    if (gameContext == nullptr)
        gameContext = Engine::Scene::FindObjectOfType<Context::GameContext>();
    return gameContext;
}

void SceneBase::PerformAction(std::function<void()> action, std::optional<float> delay)
{
    // Tests whether a delay was given, not its size: a delay of 0 still goes through a routine.
    if (!delay) {
        if (action)
            action();
        return;
    }
    StartRoutine(Utils::DelayedAction::Make(std::move(action), delay));
}

void SceneBase::PerformActionOnMainThread(std::function<void()> action)
{
    Utils::MainThreadHelper::InvokeOnMainThread(std::move(action));
}

} // namespace Korvanel::Common::Scenes
