#pragma once

#include "engine/math/Vector2.h"
#include "engine/ui/Easing.h"

namespace Engine {

enum class AnimatedProperty {
    Position, // the anchored position
    Scale,    // the local scale
    Rotation, // degrees, in x
    Alpha,    // the object's CanvasGroup alpha, in x
};

// One property moving from a value to another over a stretch of time: a track of an
// animator state, or what a Tweener plays. A tween made with a ...To factory starts from
// whatever value the object has when it is played (an interrupted animation goes on from
// where it stands instead of jumping back).
struct Tween {
    AnimatedProperty property = AnimatedProperty::Position;
    Vector2 from;
    Vector2 to;
    float startTime = 0.0F;
    float duration = 0.0F;
    Easing easing = Easing::Linear;
    // `from` is taken from the object when the tween is played.
    bool fromCurrent = false;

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
    static Tween PositionTo(Vector2 to, float duration) { return Position({}, to, duration).FromCurrent(); }
    static Tween ScaleTo(Vector2 to, float duration) { return Scale({}, to, duration).FromCurrent(); }
    static Tween RotationTo(float to, float duration) { return Rotation(0.0F, to, duration).FromCurrent(); }
    static Tween AlphaTo(float to, float duration) { return Alpha(0.0F, to, duration).FromCurrent(); }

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
    // The same tween with its start value fixed; what playing resolves a ...To tween to.
    [[nodiscard]] Tween StartingAt(Vector2 value) const
    {
        Tween t = *this;
        t.from = value;
        t.fromCurrent = false;
        return t;
    }

    [[nodiscard]] float EndTime() const { return startTime + duration; }
    // `from` before the start, exactly `to` from the end on.
    [[nodiscard]] Vector2 ValueAt(float time) const
    {
        if (duration <= 0.0F)
            return time < startTime ? from : to;
        const float eased = Ease(easing, (time - startTime) / duration);
        return eased >= 1.0F ? to : Vector2::Lerp(from, to, eased);
    }

private:
    [[nodiscard]] Tween FromCurrent() const
    {
        Tween t = *this;
        t.fromCurrent = true;
        return t;
    }
};

} // namespace Engine
