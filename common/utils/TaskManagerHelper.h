#pragma once

#include <functional>
#include <optional>

namespace Korvanel::Common::Utils {

// Runs an action once on a task of the engine's task runner in the current world, which
// keeps the task until it has run: at the task's first step (the frame after the call),
// or that many seconds of game time later. Throws Base::InvalidOperationException when
// there is no engine world.
struct TaskManagerHelper {
    static void PerformAction(std::function<void()> action, std::optional<float> delayInSeconds = std::nullopt);
};

} // namespace Korvanel::Common::Utils
