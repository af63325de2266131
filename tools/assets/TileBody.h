#pragma once

#include "tools/assets/Canvas.h"
#include "tools/assets/Color.h"
#include "tools/assets/Point.h"

#include <vector>

namespace Korvanel::Games::Quillory::Tools::Assets {

// The face rectangle of a tile picture, where its motif goes.
struct FaceRect {
    double x, y, w, h;
    [[nodiscard]] Point Centre() const { return {x + w * 0.5, y + h * 0.5}; }
    // A point given in fractions of the face.
    [[nodiscard]] Point At(double fx, double fy) const { return {x + w * fx, y + h * fy}; }
};

// How a tile's body looks. The face sits at the top right of the picture; the sides show on
// the left and at the bottom, as deep as the theme's perspective fraction, because higher
// layers are shifted towards +x and +y (up on screen) and neighbours towards the lower
// corner are drawn over them.
struct TileStyle {
    struct SideLayer {
        double until; // how far from the face this layer reaches, 0..1 of the depth
        Color light;  // near the top of the side
        Color dark;   // towards the bottom left
    };
    Point depth;                  // side depth in pixels (x: left side, y: bottom side)
    double radius = 10.0;         // corner radius of the face
    Color faceTop, faceBottom;    // face gradient
    Color rim;                    // a thin line just inside the face edge
    double rimInset = 3.0;
    double rimWidth = 1.2;
    Color highlight;              // light catching the upper-right edge
    Color edge;                   // outline of the whole body
    std::vector<SideLayer> sides; // listed from the face outwards
};

class TileBody {
public:
    // Paints body and face on a transparent canvas of the tile's native size and returns
    // the face rectangle.
    static FaceRect Draw(Canvas& canvas, const TileStyle& style);
};

} // namespace Korvanel::Games::Quillory::Tools::Assets
