#pragma once

#include "engine/math/Vector2.h"

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen this frame, in window pixels (origin at the lower left).
struct Touch {
    int fingerId = 0;
    Vector2 position;
    // Movement since the previous frame.
    Vector2 deltaPosition;
    // Seconds since this touch last changed (began, moved or ended).
    float deltaTime = 0.0F;
    TouchPhase phase = TouchPhase::Began;
};

} // namespace Engine
