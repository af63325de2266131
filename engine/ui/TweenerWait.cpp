/*
 * Puts the wait on the tweener's list and gives the routine Check as its condition, which holds
 * once the tween is over or the tweener gone.
 */
#include "engine/ui/TweenerWait.h"

#include "engine/ui/Tweener.h"

namespace Engine {

TweenerWait::~TweenerWait()
{
    if (linked && tweener != nullptr)
        tweener->Unlink(*this);
}

void TweenerWait::await_suspend(Routine::Handle h) noexcept
{
    // Linking twice would corrupt the list: a wait at the head would become its own next.
    if (tweener != nullptr && !linked)
        tweener->Link(*this);
    h.promise().wait = RoutineWait { RoutineWait::Kind::Until, 0.0, &Check, this };
}

bool TweenerWait::Check(const void* self)
{
    const auto* wait = static_cast<const TweenerWait*>(self);
    if (wait->tweener == nullptr)
        return true;
    return wait->property ? !wait->tweener->IsTweening(*wait->property) : !wait->tweener->IsTweening();
}

} // namespace Engine
