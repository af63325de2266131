/*
 * Turns a rank into motif positions and sizes and leaves the painting to the caller's callback,
 * which runs once per pip before the call returns. Both layouts share one inset area that leaves
 * room for the corner numeral.
 */
#include "tools/assets/CountedFace.h"

#include "tools/assets/PipLayout.h"

#include <algorithm>

namespace Korvanel::Games::Quillory::Tools::Assets {

namespace {

// The motifs sit below and right of the numeral's corner.
FaceRect MotifArea(const FaceRect& face) { return {face.x + 12.0, face.y + 16.0, face.w - 22.0, face.h - 24.0}; }

} // namespace

void CountedFace::Round(const FaceRect& face, int rank, const DrawOne& draw)
{
    const FaceRect area = MotifArea(face);
    const auto pips = PipLayout::Dots(rank);
    for (std::size_t i = 0; i < pips.size(); ++i)
        draw(area.At(pips[i].at.x, pips[i].at.y), pips[i].size * area.w * (rank == 1 ? 0.8 : 0.96), static_cast<int>(i),
             pips[i].row);
}

void CountedFace::Upright(const FaceRect& face, int rank, double aspect, const DrawOne& draw)
{
    const FaceRect area = MotifArea(face);
    const auto pips = PipLayout::Sticks(rank);
    int rows = 1;
    int columns = 1;
    for (const auto& p : pips) {
        rows = std::max(rows, p.row + 1);
        // Counts the pips sharing this pip's row, so columns ends up as the size of the fullest
        // row.
        columns = std::max(columns, static_cast<int>(std::count_if(
                                        pips.begin(), pips.end(), [&](const PipLayout::Pip& q) { return q.row == p.row; })));
    }
    // The smaller of two limits wins. In an area 100 by 120 with 2 rows, 3 columns and aspect
    // 0.42, the row allows 55.2 and the width 76.2, so the height is 55.2.
    const double height =
        std::min(rank == 1 ? area.h * 0.75 : area.h / rows * 0.92, area.w / columns * 0.96 / aspect);
    for (std::size_t i = 0; i < pips.size(); ++i)
        draw(area.At(pips[i].at.x, pips[i].at.y), height, static_cast<int>(i), pips[i].row);
}

void CountedFace::Numeral(Canvas& canvas, FontLibrary& fonts, const FaceRect& face, const std::string& text, Color color)
{
    const Mask ink = fonts.Ink(FontFace::SansBold, 21, text);
    const Point at{face.x + 12.0, face.y + 14.0};
    // The grown white copy goes down first as a halo, keeping the numeral readable where a motif
    // comes close.
    FontLibrary::DrawCentred(canvas, ink.Grown(2.0), at, Color::Hex(0xffffff, 0.9F));
    FontLibrary::DrawCentred(canvas, ink, at, color);
}

} // namespace Korvanel::Games::Quillory::Tools::Assets
