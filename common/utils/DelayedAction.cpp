/*
 * Builds a coroutine that waits if asked to, then calls the action.
 */
#include "common/utils/DelayedAction.h"

#include "engine/tasks/WaitForSeconds.h"

namespace Korvanel::Common::Utils {

Engine::Routine DelayedAction::Make(std::function<void()> action, std::optional<float> delayInSeconds)
{
    // A delay of 0 still awaits; only nullopt skips the wait.
    if (delayInSeconds)
        co_await Engine::WaitForSeconds(*delayInSeconds);
    if (action)
        action();
}

} // namespace Korvanel::Common::Utils
