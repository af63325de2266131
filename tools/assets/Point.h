#pragma once

namespace Korvanel::Games::Quillory::Tools::Assets {

// A point or offset in picture pixels; y grows downwards as in the saved image.
struct Point {
    double x = 0.0;
    double y = 0.0;

    Point operator+(Point o) const { return {x + o.x, y + o.y}; }
    Point operator-(Point o) const { return {x - o.x, y - o.y}; }
    Point operator*(double s) const { return {x * s, y * s}; }
};

} // namespace Korvanel::Games::Quillory::Tools::Assets
