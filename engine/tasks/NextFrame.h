#pragma once

#include "engine/tasks/Routine.h"

namespace Engine {

// `co_await NextFrame()`: continue on the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept { h.promise().wait = RoutineWait { RoutineWait::Kind::Frame }; }
    void await_resume() const noexcept { }
};

} // namespace Engine
