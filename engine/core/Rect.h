#pragma once

#include "engine/math/Vector2.h"

namespace Engine {

// An axis-aligned rectangle: its lower-left corner and its size (UI space has y up).
struct Rect {
    float x = 0.0F;
    float y = 0.0F;
    float width = 0.0F;
    float height = 0.0F;

    [[nodiscard]] constexpr Vector2 Min() const { return { x, y }; }
    [[nodiscard]] constexpr Vector2 Max() const { return { x + width, y + height }; }
    [[nodiscard]] constexpr Vector2 Size() const { return { width, height }; }
    [[nodiscard]] constexpr Vector2 Center() const { return { x + width * 0.5F, y + height * 0.5F }; }
    [[nodiscard]] constexpr bool Contains(Vector2 p) const
    {
        return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
    }
    constexpr bool operator==(const Rect&) const = default;
};

} // namespace Engine
