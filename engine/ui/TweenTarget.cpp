/*
 * Maps the animated properties onto the object's transform or its CanvasGroup, with a Vector2 as
 * the common form of a value. Rotation and alpha use x alone and read back with y at zero. Reading
 * alpha never adds a group; writing it does when there is none.
 */
#include "engine/ui/TweenTarget.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace Engine {

CanvasGroup* TweenTarget::Group() const
{
    // Components stay with their object until it goes, so the first one found stays valid.
    if (group == nullptr)
        group = object->GetComponent<CanvasGroup>();
    // A miss is not remembered: while there is no group each call searches again, so one added
    // later by other code is found.
    return group;
}

Vector2 TweenTarget::Value(AnimatedProperty property) const
{
    const RectTransform& t = object->Transform();
    switch (property) {
    case AnimatedProperty::Position:
        return t.AnchoredPosition();
    case AnimatedProperty::Scale:
        return t.LocalScale();
    case AnimatedProperty::Rotation:
        return { t.Rotation(), 0.0F };
    case AnimatedProperty::Alpha: {
        const CanvasGroup* g = Group();
        return { g == nullptr ? 1.0F : g->Alpha(), 0.0F };
    }
    }
    return {};
}

void TweenTarget::SetValue(AnimatedProperty property, Vector2 value)
{
    RectTransform& t = object->Transform();
    switch (property) {
    case AnimatedProperty::Position:
        t.SetAnchoredPosition(value);
        break;
    case AnimatedProperty::Scale:
        t.SetLocalScale(value);
        break;
    case AnimatedProperty::Rotation:
        t.SetRotation(value.x);
        break;
    case AnimatedProperty::Alpha:
        if (Group() == nullptr)
            group = &object->AddComponent<CanvasGroup>();
        // Set on both paths: Group() has cached the one it found, or the new one was stored just
        // above.
        group->SetAlpha(value.x);
        break;
    }
}

} // namespace Engine
