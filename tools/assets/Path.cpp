/*
 * Builds shapes as lists of polygon corners. Free outlines gather point by point in a pending
 * contour, which FinishOpen moves into the finished list, while the ready-made shapes compute
 * their points and pass through AddPolygon, which sets their winding. Adding a shape first
 * finishes the pending outline, so the two never mix. Contours, and with it Transformed and
 * AddPath, sees finished contours only, so an outline has to be closed before its path is read.
 */
#include "tools/assets/Path.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Korvanel::Games::Quillory::Tools::Assets {

namespace {

double Distance(Point a, Point b) { return std::hypot(b.x - a.x, b.y - a.y); }

// About one segment for two pixels of length: 31 pixels give 16 steps. The limits keep tiny curves
// from collapsing to a line and long ones from growing without bound.
int StepsFor(double length) { return std::clamp(static_cast<int>(std::ceil(length / 2.0)), 4, 256); }

// Filled contours are kept with positive signed area and holes with negative, whatever the
// caller's winding, so the rasteriser's signed coverage works out.
Path::Contour Oriented(Path::Contour c, bool hole)
{
    const double area = Path::SignedArea(c);
    // Reversing the points flips the sign of the area. A filled shape with area -50 is reversed to
    // +50, while a hole with -50 stays as it is.
    if ((area < 0.0) != hole)
        std::reverse(c.begin(), c.end());
    return c;
}

} // namespace

double Path::SignedArea(const Contour& c)
{
    // Shoelace formula, with the last point wrapping round to the first. The unit square (0,0),
    // (1,0), (1,1), (0,1) sums to 2 and gives 1; an empty contour gives 0.
    double sum = 0.0;
    for (std::size_t i = 0; i < c.size(); ++i) {
        const Point& p = c[i];
        const Point& q = c[(i + 1) % c.size()];
        sum += p.x * q.y - q.x * p.y;
    }
    return sum * 0.5;
}

void Path::FinishOpen()
{
    // Fewer than three points enclose no area, so such an outline is dropped.
    if (open.size() >= 3)
        contours.push_back(std::move(open));
    // Also needed after the move, which leaves the vector in an unspecified state; the next
    // outline must start empty.
    open.clear();
}

Path& Path::MoveTo(Point p)
{
    FinishOpen();
    open.push_back(p);
    return *this;
}

Path& Path::LineTo(Point p)
{
    open.push_back(p);
    return *this;
}

Path& Path::QuadTo(Point control, Point end)
{
    // Without a current point the curve starts at its own control point. The start is not added to
    // the outline, because QuadPoints leaves it out.
    const Point start = open.empty() ? control : open.back();
    for (const Point& p : QuadPoints(start, control, end))
        open.push_back(p);
    return *this;
}

Path& Path::CubicTo(Point c1, Point c2, Point end)
{
    const Point start = open.empty() ? c1 : open.back();
    for (const Point& p : CubicPoints(start, c1, c2, end))
        open.push_back(p);
    return *this;
}

Path& Path::Close()
{
    FinishOpen();
    return *this;
}

Path& Path::AddPolygon(const Contour& points, bool hole)
{
    FinishOpen();
    if (points.size() >= 3)
        contours.push_back(Oriented(points, hole));
    return *this;
}

Path& Path::AddCircle(Point centre, double radius, bool hole) { return AddEllipse(centre, radius, radius, 0.0, hole); }

Path& Path::AddEllipse(Point centre, double rx, double ry, double rotation, bool hole)
{
    return AddPolygon(EllipsePoints(centre, rx, ry, rotation), hole);
}

Path& Path::AddRect(double x, double y, double w, double h, bool hole)
{
    return AddPolygon({{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}}, hole);
}

Path& Path::AddRoundedRect(double x, double y, double w, double h, double radius, bool hole)
{
    return AddPolygon(RoundedRectPoints(x, y, w, h, radius), hole);
}

Path& Path::AddRing(Point centre, double outer, double inner)
{
    // Inside the inner circle the positive disc and the negative hole cancel, leaving only the
    // band between them.
    AddCircle(centre, outer);
    return AddCircle(centre, inner, true);
}

Path& Path::AddStroke(const Contour& points, double width, bool closed)
{
    // Each segment becomes a rectangle and each point a circle of half the width, which rounds the
    // joins and the ends. The pieces overlap freely because all are filled with the same winding.
    const double r = width * 0.5;
    const std::size_t n = points.size();
    if (n == 0)
        return *this;
    // A closed line has one more segment, from the last point back to the first.
    const std::size_t segments = closed ? n : n - 1;
    for (std::size_t i = 0; i < segments; ++i) {
        const Point a = points[i];
        const Point b = points[(i + 1) % n];
        const double len = Distance(a, b);
        // Repeated points have no direction, and dividing by their distance would fail. Their
        // circles are still added below, so a single point draws a dot.
        if (len <= 1e-9)
            continue;
        // Perpendicular to the segment and half the width long: from (0,0) to (10,0) with width 4
        // it is (0,2), so the rectangle spans y from -2 to 2.
        const Point normal{-(b.y - a.y) / len * r, (b.x - a.x) / len * r};
        AddPolygon({a + normal, b + normal, b - normal, a - normal});
    }
    for (const Point& p : points)
        AddCircle(p, r);
    return *this;
}

Path& Path::AddLine(Point a, Point b, double width) { return AddStroke({a, b}, width); }

Path& Path::AddStar(Point centre, int points, double outer, double inner, double rotation)
{
    Contour c;
    for (int i = 0; i < points * 2; ++i) {
        // The quarter turn back puts the first tip at the top, since y grows downwards. Tips and
        // notches alternate: five points make ten corners, 36 degrees apart.
        const double angle = rotation - std::numbers::pi / 2.0 + std::numbers::pi * i / points;
        const double radius = (i % 2 == 0) ? outer : inner;
        c.push_back({centre.x + std::cos(angle) * radius, centre.y + std::sin(angle) * radius});
    }
    return AddPolygon(c);
}

Path& Path::AddPath(const Path& other)
{
    FinishOpen();
    // Contours are copied with their winding untouched, so holes in the other path remain holes
    // here.
    for (const Contour& c : other.Contours())
        contours.push_back(c);
    return *this;
}

Path Path::Transformed(const Affine& m) const
{
    Path result;
    // A negative determinant means the transform mirrors, which would turn fills into holes and
    // holes into fills. Reversing the points restores the sign.
    const bool flips = (m.a * m.d - m.b * m.c) < 0.0;
    for (const Contour& c : Contours()) {
        Contour t;
        t.reserve(c.size());
        for (const Point& p : c)
            t.push_back(m.Apply(p));
        if (flips)
            std::reverse(t.begin(), t.end());
        result.contours.push_back(std::move(t));
    }
    return result;
}

const std::vector<Path::Contour>& Path::Contours() const { return contours; }

Path::Contour Path::EllipsePoints(Point centre, double rx, double ry, double rotation)
{
    // Sides come out about 2.5 pixels long: radius 10 gives 25 steps around a circumference of
    // about 63.
    const int steps = std::clamp(static_cast<int>(std::ceil(std::max(rx, ry) * 2.5)), 12, 360);
    const double cs = std::cos(rotation);
    const double sn = std::sin(rotation);
    Contour c;
    c.reserve(static_cast<std::size_t>(steps));
    for (int i = 0; i < steps; ++i) {
        const double t = 2.0 * std::numbers::pi * i / steps;
        const double x = std::cos(t) * rx;
        const double y = std::sin(t) * ry;
        c.push_back({centre.x + x * cs - y * sn, centre.y + x * sn + y * cs});
    }
    return c;
}

Path::Contour Path::RoundedRectPoints(double x, double y, double w, double h, double radius)
{
    // Corners may not overlap, so a 40 by 20 rectangle asked for radius 15 gets 10.
    const double r = std::clamp(radius, 0.0, std::min(w, h) * 0.5);
    if (r <= 0.0)
        return {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
    const int steps = std::clamp(static_cast<int>(std::ceil(r * 1.5)), 3, 64);
    Contour c;
    // The order must match the arc angles below, which start pointing up and turn a quarter each
    // time: top right, bottom right, bottom left, top left. The straight sides arise between the
    // end of one arc and the start of the next.
    const Point centres[4] = {{x + w - r, y + r}, {x + w - r, y + h - r}, {x + r, y + h - r}, {x + r, y + r}};
    for (int corner = 0; corner < 4; ++corner) {
        const double start = -std::numbers::pi / 2.0 + corner * std::numbers::pi / 2.0;
        for (int i = 0; i <= steps; ++i) {
            const double t = start + (std::numbers::pi / 2.0) * i / steps;
            c.push_back({centres[corner].x + std::cos(t) * r, centres[corner].y + std::sin(t) * r});
        }
    }
    return c;
}

Path::Contour Path::QuadPoints(Point start, Point control, Point end)
{
    // The path through the control point is never shorter than the curve, so the step count errs
    // towards finer.
    const int steps = StepsFor(Distance(start, control) + Distance(control, end));
    Contour c;
    for (int i = 1; i <= steps; ++i) {
        const double t = static_cast<double>(i) / steps;
        const double u = 1.0 - t;
        c.push_back(start * (u * u) + control * (2.0 * u * t) + end * (t * t));
    }
    return c;
}

Path::Contour Path::CubicPoints(Point start, Point c1, Point c2, Point end)
{
    const int steps = StepsFor(Distance(start, c1) + Distance(c1, c2) + Distance(c2, end));
    Contour c;
    // Starts at 1 because the outline already holds the start point; at the last step t is exactly
    // 1, so the curve lands on its end.
    for (int i = 1; i <= steps; ++i) {
        const double t = static_cast<double>(i) / steps;
        const double u = 1.0 - t;
        c.push_back(start * (u * u * u) + c1 * (3.0 * u * u * t) + c2 * (3.0 * u * t * t) + end * (t * t * t));
    }
    return c;
}

Path::Contour Path::ConvexHull(Contour points)
{
    // Sorting by x, then y, lets one sweep forward and one back build the two halves of the hull.
    std::sort(points.begin(), points.end(),
              [](const Point& a, const Point& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    if (points.size() < 3)
        return points;
    const auto cross = [](Point o, Point a, Point b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); };
    Contour hull(points.size() * 2);
    std::size_t k = 0;
    for (const Point& p : points) {
        // Drops the previous point when it makes no strict turn in the hull's direction, which
        // also removes points lying on a straight edge.
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], p) <= 0.0)
            --k;
        hull[k++] = p;
    }
    // Keeps the backward sweep from removing points of the finished first half.
    const std::size_t lower = k + 1;
    for (std::size_t i = points.size() - 1; i-- > 0;) {
        while (k >= lower && cross(hull[k - 2], hull[k - 1], points[i]) <= 0.0)
            --k;
        hull[k++] = points[i];
    }
    // The backward sweep ends on the starting point again, so that duplicate is cut off.
    hull.resize(k - 1);
    return hull;
}

} // namespace Korvanel::Games::Quillory::Tools::Assets
