#pragma once

#include "engine/math/Vector2.h"

namespace Engine {

enum class AnimatedProperty {
    Position, // the anchored position
    Scale,    // the local scale
    Rotation, // degrees, in x
    Alpha,    // the object's CanvasGroup alpha, in x
};

enum class Easing { Linear, EaseIn, EaseOut, EaseInOut };

// One property moving from a value to another over a stretch of a state's timeline.
struct Tween {
    AnimatedProperty property = AnimatedProperty::Position;
    Vector2 from;
    Vector2 to;
    float startTime = 0.0F;
    float duration = 0.0F;
    Easing easing = Easing::Linear;

    static Tween Position(Vector2 from, Vector2 to, float duration)
    {
        return { AnimatedProperty::Position, from, to, 0.0F, duration };
    }
    static Tween Scale(Vector2 from, Vector2 to, float duration) { return { AnimatedProperty::Scale, from, to, 0.0F, duration }; }
    static Tween Rotation(float from, float to, float duration)
    {
        return { AnimatedProperty::Rotation, { from, 0.0F }, { to, 0.0F }, 0.0F, duration };
    }
    static Tween Alpha(float from, float to, float duration)
    {
        return { AnimatedProperty::Alpha, { from, 0.0F }, { to, 0.0F }, 0.0F, duration };
    }
    [[nodiscard]] Tween Delayed(float seconds) const
    {
        Tween t = *this;
        t.startTime = seconds;
        return t;
    }
    [[nodiscard]] Tween Eased(Easing e) const
    {
        Tween t = *this;
        t.easing = e;
        return t;
    }

    [[nodiscard]] float EndTime() const { return startTime + duration; }
    // `from` before the start, `to` after the end.
    [[nodiscard]] Vector2 ValueAt(float time) const
    {
        if (duration <= 0.0F)
            return time < startTime ? from : to;
        float u = (time - startTime) / duration;
        u = u < 0.0F ? 0.0F : (u > 1.0F ? 1.0F : u);
        switch (easing) {
        case Easing::Linear:
            break;
        case Easing::EaseIn:
            u = u * u;
            break;
        case Easing::EaseOut:
            u = 1.0F - (1.0F - u) * (1.0F - u);
            break;
        case Easing::EaseInOut:
            u = u * u * (3.0F - 2.0F * u);
            break;
        }
        return Vector2::Lerp(from, to, u);
    }
};

} // namespace Engine
