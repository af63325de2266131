#pragma once

#include "tools/assets/Canvas.h"
#include "tools/assets/FontLibrary.h"
#include "tools/assets/TileBody.h"

#include <functional>
#include <string>

namespace Korvanel::Games::Quillory::Tools::Assets {

// The shared layout of picture themes: n motifs in the traditional arrangement plus the
// rank as a numeral in the top-left corner, so a rank reads at a glance even when small.
class CountedFace {
public:
    // draw(centre, size, index, row) paints one motif.
    using DrawOne = std::function<void(Point, double, int, int)>;
    static void Round(const FaceRect& face, int rank, const DrawOne& draw);
    // Upright motifs get the height of their row, limited so that motifs of the given
    // width-to-height ratio do not run into each other.
    static void Upright(const FaceRect& face, int rank, double aspect, const DrawOne& draw);
    static void Numeral(Canvas& canvas, FontLibrary& fonts, const FaceRect& face, const std::string& text, Color color);
};

} // namespace Korvanel::Games::Quillory::Tools::Assets
