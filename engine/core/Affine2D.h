#pragma once

#include "engine/math/Vector2.h"

#include <cmath>

namespace Engine {

// A 2D affine map: p' = (a*x + c*y + tx, b*x + d*y + ty). Composes a UI object's placement
// with its parents' to reach the root's space.
struct Affine2D {
    float a = 1.0F;
    float b = 0.0F;
    float c = 0.0F;
    float d = 1.0F;
    float tx = 0.0F;
    float ty = 0.0F;

    // Scale first, then rotate (degrees, counter-clockwise), then translate.
    static Affine2D TranslateRotateScale(Vector2 t, float degrees, Vector2 s)
    {
        const float radians = degrees * 0.017453292519943295F;
        const float cs = std::cos(radians);
        const float sn = std::sin(radians);
        return { cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y };
    }

    [[nodiscard]] Vector2 Apply(Vector2 p) const { return { a * p.x + c * p.y + tx, b * p.x + d * p.y + ty }; }

    // First `o`, then this.
    [[nodiscard]] Affine2D operator*(const Affine2D& o) const
    {
        return { a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
            a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty };
    }

    // False when the map collapses the plane (a zero scale): nothing can be hit then.
    [[nodiscard]] bool Invert(Affine2D& out) const
    {
        const float det = a * d - b * c;
        if (det == 0.0F)
            return false;
        const float inv = 1.0F / det;
        out = { d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv };
        return true;
    }
};

} // namespace Engine
