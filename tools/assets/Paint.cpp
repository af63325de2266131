/*
 * Gives a fill its colour at a point. The factory methods set the kind, the geometry and the
 * stops, and At turns a position into a fraction along the gradient, which Ramp blends between
 * neighbouring stops. Gradients need at least one stop, listed in ascending order.
 */
#include "tools/assets/Paint.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Korvanel::Games::Quillory::Tools::Assets {

Paint::Paint(Color c) : solid(c) {}

Paint Paint::Linear(Point from, Point to, std::vector<Stop> stops)
{
    Paint p;
    p.kind = Kind::Linear;
    p.from = from;
    p.to = to;
    p.stops = std::move(stops);
    return p;
}

Paint Paint::Linear(Point from, Point to, Color a, Color b) { return Linear(from, to, {{0.0F, a}, {1.0F, b}}); }

Paint Paint::Radial(Point centre, double radius, std::vector<Stop> stops)
{
    Paint p;
    p.kind = Kind::Radial;
    p.from = centre;
    p.radius = radius;
    p.stops = std::move(stops);
    return p;
}

Paint Paint::Radial(Point centre, double radius, Color inner, Color outer)
{
    return Radial(centre, radius, {{0.0F, inner}, {1.0F, outer}});
}

Color Paint::Ramp(double t) const
{
    const float f = static_cast<float>(std::clamp(t, 0.0, 1.0));
    // Positions before the first stop take its colour, just as those past the last take the last
    // one's.
    if (f <= stops.front().at)
        return stops.front().color;
    for (std::size_t i = 1; i < stops.size(); ++i) {
        if (f <= stops[i].at) {
            const float span = stops[i].at - stops[i - 1].at;
            // With stops at 0.2 and 0.6, 0.3 lies a quarter of the way between them.
            const float local = span > 0.0F ? (f - stops[i - 1].at) / span : 1.0F;
            return stops[i - 1].color.Mix(stops[i].color, local);
        }
    }
    return stops.back().color;
}

Color Paint::At(double x, double y) const
{
    switch (kind) {
    case Kind::Solid:
        return solid;
    case Kind::Linear: {
        const double dx = to.x - from.x;
        const double dy = to.y - from.y;
        const double len2 = dx * dx + dy * dy;
        // Projects the pixel onto the line, so sideways distance has no effect: from (0,0) to
        // (10,0), pixel (5,7) gives 0.5.
        const double t = len2 > 0.0 ? ((x - from.x) * dx + (y - from.y) * dy) / len2 : 0.0;
        return Ramp(t);
    }
    case Kind::Radial:
        return Ramp(std::hypot(x - from.x, y - from.y) / radius);
    }
    return solid;
}

} // namespace Korvanel::Games::Quillory::Tools::Assets
