#pragma once

#include "engine/tasks/Routine.h"

namespace Engine {

// `co_await WaitForSeconds(s)`: continue on the first frame at least `s` seconds of scaled
// time later; never on the same frame, even for 0.
struct WaitForSeconds {
    explicit WaitForSeconds(float s)
        : seconds(s)
    {
    }
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept
    {
        h.promise().wait = RoutineWait { RoutineWait::Kind::Seconds, seconds };
    }
    void await_resume() const noexcept { }

    float seconds;
};

} // namespace Engine
