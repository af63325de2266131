#pragma once

#include "engine/core/Component.h"
#include "engine/core/Rect.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace Engine {

// Something drawn in the object's rectangle with a tint colour. A raycast target takes
// part in hit testing: the top-most one under a press receives it, so an image that is a
// target but has no button (a modal overlay) stops clicks to what lies below.
class Graphic : public Component {
public:
    [[nodiscard]] Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    [[nodiscard]] bool RaycastTarget() const { return raycastTarget; }
    void SetRaycastTarget(bool value) { raycastTarget = value; }
    // Whether a press at `point` of the object's rectangle `rect` (both in its own space)
    // lands on what is drawn: the whole rectangle unless a graphic knows its shape, so that
    // a press on a transparent corner reaches whatever shows there.
    [[nodiscard]] virtual bool IsRaycastLocationValid(Vector2 point, const Rect& rect) const
    {
        (void)point;
        (void)rect;
        return true;
    }

protected:
    explicit Graphic(bool isRaycastTarget)
        : raycastTarget(isRaycastTarget)
    {
    }

private:
    Color color = Color::White();
    bool raycastTarget;
};

} // namespace Engine
