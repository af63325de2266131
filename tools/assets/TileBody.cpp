#include "tools/assets/TileBody.h"

#include "tools/assets/Path.h"

namespace Korvanel::Games::Quillory::Tools::Assets {

namespace {

// The outline of the face swept from offset 0 to offset t of the depth: the union of a
// convex rounded rectangle moved along a line is the hull of its two ends.
Path::Contour Swept(const FaceRect& f, double radius, Point depth, double t)
{
    Path::Contour points = Path::RoundedRectPoints(f.x, f.y, f.w, f.h, radius);
    const std::size_t n = points.size();
    for (std::size_t i = 0; i < n; ++i)
        points.push_back({points[i].x - depth.x * t, points[i].y + depth.y * t});
    return Path::ConvexHull(points);
}

} // namespace

FaceRect TileBody::Draw(Canvas& canvas, const TileStyle& style)
{
    const double w = canvas.Width();
    const double h = canvas.Height();
    const FaceRect face{style.depth.x + 0.5, 0.5, w - style.depth.x - 1.0, h - style.depth.y - 1.0};

    const Path::Contour whole = Swept(face, style.radius, style.depth, 1.0);
    Path edge;
    edge.AddPolygon(whole);
    canvas.Fill(edge, style.edge);

    // Outer layers first so the ones nearer the face cover them; each is inset by a hair so
    // the outline stays visible around the body.
    const FaceRect inset{face.x + 0.8, face.y + 0.8, face.w - 1.6, face.h - 1.6};
    const Point top{face.x + face.w, face.y};
    const Point bottom{face.x - style.depth.x, face.y + face.h + style.depth.y};
    for (auto layer = style.sides.rbegin(); layer != style.sides.rend(); ++layer) {
        Path side;
        side.AddPolygon(Swept(inset, style.radius - 0.8, style.depth, layer->until));
        canvas.Fill(side, Paint::Linear(top, bottom, layer->light, layer->dark));
    }

    Path facePath;
    facePath.AddRoundedRect(face.x, face.y, face.w, face.h, style.radius);
    canvas.Fill(facePath, Paint::Linear({face.x, face.y}, {face.x + face.w * 0.3, face.y + face.h}, style.faceTop,
                                        style.faceBottom));

    // Highlight along the top and right edges, rim just inside.
    Path shine;
    shine.AddRoundedRect(face.x, face.y, face.w, face.h, style.radius);
    shine.AddRoundedRect(face.x + 0.0, face.y + 1.6, face.w - 1.6, face.h - 1.6, style.radius - 1.0, true);
    canvas.Fill(shine, style.highlight);
    if (style.rim.a > 0.0F) {
        Path rim;
        const double i = style.rimInset;
        rim.AddRoundedRect(face.x + i, face.y + i, face.w - 2 * i, face.h - 2 * i, style.radius - i * 0.6);
        rim.AddRoundedRect(face.x + i + style.rimWidth, face.y + i + style.rimWidth, face.w - 2 * (i + style.rimWidth),
                           face.h - 2 * (i + style.rimWidth), style.radius - i * 0.6 - style.rimWidth, true);
        canvas.Fill(rim, style.rim);
    }
    return face;
}

} // namespace Korvanel::Games::Quillory::Tools::Assets
