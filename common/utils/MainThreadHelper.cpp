/*
 * Collects callbacks in one static queue and runs them in order from the component's Update, so
 * callers need no reference to the component.
 */
#include "common/utils/MainThreadHelper.h"

#include "engine/core/Log.h"

#include <exception>
#include <string>

namespace Korvanel::Common::Utils {

std::deque<std::function<void()>>& MainThreadHelper::Queue()
{
    // Built at first use, so queuing does not depend on the order in which static objects are
    // initialised.
    static std::deque<std::function<void()>> queue;
    return queue;
}

void MainThreadHelper::InvokeOnMainThread(std::function<void()> action)
{
    if (action)
        Queue().push_back(std::move(action));
}

std::size_t MainThreadHelper::PendingCount()
{
    return Queue().size();
}

void MainThreadHelper::Update()
{
    auto& queue = Queue();
    while (!queue.empty()) {
        // Taken out before the call, so the action may queue more work and a throwing one is not
        // run again.
        const std::function<void()> action = std::move(queue.front());
        queue.pop_front();
        try {
            action();
        } catch (const std::exception& e) {
            Engine::Log::Error(std::string("MainThreadHelper: a queued action failed: ") + e.what());
        }
    }
}

} // namespace Korvanel::Common::Utils
