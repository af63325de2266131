#pragma once

#include "engine/tasks/Routine.h"
#include "engine/ui/Tween.h"

#include <optional>

namespace Engine {

class Tweener;

// `co_await tweener.WaitForFinish()`: continue on the first later frame on which the
// tweener moves nothing (or not the given property) any more, or is gone. It is safe
// against either side going first: the tweener forgets the waits of a routine that is
// stopped, and a tweener destroyed mid-tween releases the routines waiting on it.
class TweenerWait {
public:
    TweenerWait(Tweener& tweener, std::optional<AnimatedProperty> property)
        : tweener(&tweener)
        , property(property)
    {
    }
    // Linked into the tweener by address while suspended, so it stays where it was made.
    TweenerWait(const TweenerWait&) = delete;
    TweenerWait& operator=(const TweenerWait&) = delete;
    ~TweenerWait();

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) noexcept;
    void await_resume() const noexcept { }

private:
    friend class Tweener;

    static bool Check(const void* self);

    Tweener* tweener;
    std::optional<AnimatedProperty> property;
    TweenerWait* previous = nullptr;
    TweenerWait* next = nullptr;
    bool linked = false;
};

} // namespace Engine
