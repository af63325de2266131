#pragma once

#include "engine/math/Vector2.h"

namespace Engine {

class Button;
class GameObject;
class Graphic;

// Which UI element a press at a point lands on.
class HitTester {
public:
    // The top-most raycast target under `point` (root UI units) in the subtree of `surface`,
    // in drawing order: a later child is over an earlier one, a child over its parent. Skips
    // inactive and destroyed objects, disabled graphics, graphics whose shape leaves the
    // point out, and subtrees whose CanvasGroup does not block raycasts. Rotation and scale
    // are honoured. Null when nothing is hit.
    static Graphic* Raycast(GameObject& surface, Vector2 point);
    // The button a hit reaches: on the hit object or its nearest ancestor that has an active
    // and enabled one; null when none, or when that button is not interactable (it swallows
    // the click).
    static Button* ButtonFor(Graphic& hit);
};

} // namespace Engine
