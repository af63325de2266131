#pragma once

#include "tools/assets/Affine.h"
#include "tools/assets/Point.h"

#include <vector>

namespace Korvanel::Games::Quillory::Tools::Assets {

// A shape as closed polygons, curves already flattened. Filled shapes are added with one
// orientation and holes with the other, so overlapping parts of one path add up (and the
// rasteriser clamps them) while holes cut out.
class Path {
public:
    using Contour = std::vector<Point>;

    // A free outline; curves are flattened into it. It joins the path at Close() or at the
    // next MoveTo or added shape.
    Path& MoveTo(Point p);
    Path& LineTo(Point p);
    Path& QuadTo(Point control, Point end);
    Path& CubicTo(Point c1, Point c2, Point end);
    Path& Close();

    // Convenience shapes (all filled, not holes unless hole is true).
    Path& AddPolygon(const Contour& points, bool hole = false);
    Path& AddCircle(Point centre, double radius, bool hole = false);
    Path& AddEllipse(Point centre, double rx, double ry, double rotation = 0.0, bool hole = false);
    Path& AddRect(double x, double y, double w, double h, bool hole = false);
    Path& AddRoundedRect(double x, double y, double w, double h, double radius, bool hole = false);
    Path& AddRing(Point centre, double outer, double inner);
    // A thick polyline with round joins and caps.
    Path& AddStroke(const Contour& points, double width, bool closed = false);
    Path& AddLine(Point a, Point b, double width);
    // A regular star with the given number of points.
    Path& AddStar(Point centre, int points, double outer, double inner, double rotation = 0.0);
    Path& AddPath(const Path& other);

    [[nodiscard]] Path Transformed(const Affine& m) const;
    [[nodiscard]] const std::vector<Contour>& Contours() const;

    // Points of an ellipse outline; the step count grows with its size.
    static Contour EllipsePoints(Point centre, double rx, double ry, double rotation = 0.0);
    static Contour RoundedRectPoints(double x, double y, double w, double h, double radius);
    // Flattened quadratic and cubic Bezier curves, from start (excluded) to end (included).
    static Contour QuadPoints(Point start, Point control, Point end);
    static Contour CubicPoints(Point start, Point c1, Point c2, Point end);
    // The convex hull of a set of points.
    static Contour ConvexHull(Contour points);
    static double SignedArea(const Contour& c);

private:
    void FinishOpen();
    std::vector<Contour> contours;
    Contour open;
};

} // namespace Korvanel::Games::Quillory::Tools::Assets
