#pragma once

#include "engine/math/Vector2.h"
#include "engine/ui/Tween.h"

namespace Engine {

class CanvasGroup;
class GameObject;

// The properties of one object that tweens move, read and written the same way for an
// animator's states and a tweener. Alpha is the object's CanvasGroup, made on the first
// write when the layout has none (reading without one gives 1, fully opaque).
class TweenTarget {
public:
    explicit TweenTarget(GameObject& owner)
        : object(&owner)
    {
    }

    [[nodiscard]] Vector2 Value(AnimatedProperty property) const;
    void SetValue(AnimatedProperty property, Vector2 value);
    // Writes the tween's value at `time` of its timeline.
    void Apply(const Tween& tween, float time) { SetValue(tween.property, tween.ValueAt(time)); }
    // A ...To tween started from the object's value now; others unchanged.
    [[nodiscard]] Tween Resolve(const Tween& tween) const
    {
        return tween.fromCurrent ? tween.StartingAt(Value(tween.property)) : tween;
    }

private:
    [[nodiscard]] CanvasGroup* Group() const;

    GameObject* object;
    mutable CanvasGroup* group = nullptr;
};

} // namespace Engine
