#pragma once

#include "engine/tasks/Routine.h"

#include <functional>
#include <optional>

namespace Korvanel::Common::Utils {

struct DelayedAction {
    // A routine that waits `delayInSeconds` of game time when given, then runs the action
    // once. The action lives in the routine itself, so nothing of the caller's needs to.
    static Engine::Routine Make(std::function<void()> action, std::optional<float> delayInSeconds);
};

} // namespace Korvanel::Common::Utils
