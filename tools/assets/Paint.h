#pragma once

#include "tools/assets/Color.h"
#include "tools/assets/Point.h"

#include <vector>

namespace Korvanel::Games::Quillory::Tools::Assets {

// What a shape is filled with: one colour, or a linear or radial gradient through stops.
class Paint {
public:
    struct Stop {
        float at;
        Color color;
    };

    Paint(Color solid); // NOLINT: a colour is the common case of a paint
    static Paint Linear(Point from, Point to, std::vector<Stop> stops);
    static Paint Linear(Point from, Point to, Color a, Color b);
    static Paint Radial(Point centre, double radius, std::vector<Stop> stops);
    static Paint Radial(Point centre, double radius, Color inner, Color outer);

    // The colour at a pixel centre.
    [[nodiscard]] Color At(double x, double y) const;
    [[nodiscard]] bool IsSolid() const { return kind == Kind::Solid; }

private:
    enum class Kind { Solid, Linear, Radial };
    Paint() = default;
    [[nodiscard]] Color Ramp(double t) const;

    Kind kind = Kind::Solid;
    Color solid;
    Point from;
    Point to;
    double radius = 1.0;
    std::vector<Stop> stops;
};

} // namespace Korvanel::Games::Quillory::Tools::Assets
