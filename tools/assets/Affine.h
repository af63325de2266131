#pragma once

#include "tools/assets/Point.h"

#include <cmath>

namespace Korvanel::Games::Quillory::Tools::Assets {

// A 2-D affine map x' = a x + c y + e, y' = b x + d y + f.
struct Affine {
    double a = 1.0, b = 0.0, c = 0.0, d = 1.0, e = 0.0, f = 0.0;

    Point Apply(Point p) const { return {a * p.x + c * p.y + e, b * p.x + d * p.y + f}; }

    // this after other: (this * other)(p) = this(other(p)).
    Affine operator*(const Affine& o) const
    {
        return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
                a * o.e + c * o.f + e, b * o.e + d * o.f + f};
    }

    static Affine Translate(double x, double y) { return {1.0, 0.0, 0.0, 1.0, x, y}; }
    static Affine Scale(double sx, double sy) { return {sx, 0.0, 0.0, sy, 0.0, 0.0}; }
    static Affine Rotate(double radians)
    {
        const double cs = std::cos(radians);
        const double sn = std::sin(radians);
        return {cs, sn, -sn, cs, 0.0, 0.0};
    }
    // Rotation by the given angle about a centre point.
    static Affine RotateAbout(double radians, Point centre)
    {
        return Translate(centre.x, centre.y) * Rotate(radians) * Translate(-centre.x, -centre.y);
    }
};

} // namespace Korvanel::Games::Quillory::Tools::Assets
