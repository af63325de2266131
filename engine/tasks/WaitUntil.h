#pragma once

#include "engine/tasks/Routine.h"

#include <utility>

namespace Engine {

// `co_await WaitUntil([&] { return request.IsDone(); })`: continue on the first later frame
// on which the condition holds. The condition is checked once per frame in the deferred-work
// phase, after the frame services have advanced.
template <typename Predicate>
struct WaitUntil {
    explicit WaitUntil(Predicate p)
        : predicate(std::move(p))
    {
    }
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept
    {
        // The awaiter lives in the suspended coroutine's frame until it resumes.
        h.promise().wait = RoutineWait { RoutineWait::Kind::Until, 0.0, &Check, this };
    }
    void await_resume() const noexcept { }

    Predicate predicate;

private:
    static bool Check(const void* self) { return static_cast<const WaitUntil*>(self)->predicate(); }
};

template <typename Predicate>
WaitUntil(Predicate) -> WaitUntil<Predicate>;

} // namespace Engine
