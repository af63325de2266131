#pragma once

#include "base/EventArgs.h"
#include "engine/ui/Tween.h"

namespace Engine {

// The payload of Tweener::Finished: which property reached its target.
struct TweenFinishedEventArgs : Base::EventArgs {
    explicit TweenFinishedEventArgs(AnimatedProperty property)
        : Property(property)
    {
    }

    AnimatedProperty Property;
};

} // namespace Engine
