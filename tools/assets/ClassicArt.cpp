/*
 * Paints the traditional tile faces and the green table behind them, each on a fresh canvas. For a
 * tile, the body is drawn first and yields the face rectangle; the index is looked up in the type
 * factory's list and becomes a suit and a rank, which choose the drawing helper. The helpers place
 * glyphs, coins and sticks relative to that rectangle, so the artwork follows the body style set
 * in the constructor.
 */
#include "tools/assets/ClassicArt.h"

#include "model/TypeFactory.h"
#include "tools/assets/Backdrop.h"
#include "tools/assets/Motifs.h"
#include "tools/assets/PipLayout.h"
#include "tools/assets/TileFace.h"

#include <algorithm>
#include <cmath>

namespace Korvanel::Games::Quillory::Tools::Assets {

namespace {

const Color blue = Color::Hex(0x1d4e9e);
const Color green = Color::Hex(0x1c7c3f);
const Color red = Color::Hex(0xc3262d);
const Color ink = Color::Hex(0x1b2233);

// The traditional colour of each circle: dots faces mix blue, green and red by row.
Color DotColour(int rank, int i, int row)
{
    // Ranks 2 to 5 choose by pip index, while 6, 7 and 9 choose by row. For rank 5, index 2 is
    // red, 0 and 4 are blue, 1 and 3 are green, so the order in which PipLayout returns its pips
    // decides the pattern.
    switch (rank) {
    case 2:
        return i == 0 ? green : blue;
    case 3:
        return i == 0 ? blue : (i == 1 ? red : green);
    case 4:
        return (i == 0 || i == 3) ? blue : green;
    case 5:
        return i == 2 ? red : ((i == 0 || i == 4) ? blue : green);
    case 6:
        return row == 0 ? green : red;
    case 7:
        return row == 0 ? green : red;
    case 8:
        return blue;
    case 9:
        return row == 0 ? blue : (row == 1 ? red : green);
    default:
        return blue;
    }
}

// Picks a stick's colour from its place in the list, with green as the fallback. The halving is
// integer division, so with nine sticks 9 / 2 = 4 makes the fifth one red.
Color StickColour(int rank, int i, int count)
{
    if ((rank == 5 || rank == 9) && i == count / 2)
        return red;
    if (rank == 7 && i == 0)
        return red;
    if (rank == 3 && i == 0)
        return blue;
    if ((rank == 4 || rank == 8) && (i % 2 == 1))
        return blue;
    return green;
}

const char* const numerals[] = {"一", "二", "三", "四", "五", "六", "七", "八", "九"};

} // namespace

ClassicArt::ClassicArt(FontLibrary& f) : fonts(f)
{
    // Both size methods are virtual, but during construction they resolve to this class's 128 and
    // 160, giving a depth of 16.128 by 14.72. A subclass with another size would not change that.
    style.depth = {0.126 * TileWidth(), 0.092 * TileHeight()};
    style.radius = 11.0;
    style.faceTop = Color::Hex(0xfffbf1);
    style.faceBottom = Color::Hex(0xefe5cc);
    style.rim = Color::Hex(0xc7b58a, 0.55F);
    style.rimInset = 4.0;
    style.highlight = Color::Hex(0xffffff, 0.9F);
    style.edge = Color::Hex(0x2b241a, 0.85F);
    // Two layers of side wall: ivory up to 0.42, then green up to 1.0, which gives the tile its
    // green back.
    style.sides = {{0.42, Color::Hex(0xf1e8cf), Color::Hex(0xc9b98f)}, {1.0, Color::Hex(0x3c9a63), Color::Hex(0x175c35)}};
}

void ClassicArt::CornerIndex(Canvas& canvas, const FaceRect& face, const std::string& text, Color color)
{
    const Mask m = fonts.Ink(FontFace::SansBold, 17, text);
    FontLibrary::DrawCentred(canvas, m, {face.x + 11.0, face.y + 14.0}, color);
}

void ClassicArt::DrawDots(Canvas& canvas, const FaceRect& face, int rank)
{
    const double mx = 10.0, my = 10.0;
    const FaceRect area{face.x + mx, face.y + my, face.w - 2 * mx, face.h - 2 * my};
    if (rank == 1) {
        const Point c = area.Centre();
        const double r = area.w * 0.45;
        // The big single circle: a coin with a petal rosette.
        Path petals;
        // Twelve petals, pi / 6 or 30 degrees apart, with the same angle used for position and
        // tilt. Their centres lie at 0.86 r and they reach in to 0.70 r, so the coin of radius
        // 0.78 r has to be painted after them to cover the inner ends.
        for (int i = 0; i < 12; ++i) {
            const double a = 3.14159265358979 * i / 6.0;
            petals.AddEllipse({c.x + std::cos(a) * r * 0.86, c.y + std::sin(a) * r * 0.86}, r * 0.16, r * 0.1, a);
        }
        canvas.Fill(petals, green);
        Motifs::Coin(canvas, c, r * 0.78, blue);
        return;
    }
    const auto pips = PipLayout::Dots(rank);
    for (std::size_t i = 0; i < pips.size(); ++i) {
        const auto& p = pips[i];
        Motifs::Coin(canvas, area.At(p.at.x, p.at.y), p.size * area.w * 0.5, DotColour(rank, static_cast<int>(i), p.row));
    }
}

void ClassicArt::DrawBamboo(Canvas& canvas, const FaceRect& face, int rank)
{
    const FaceRect area{face.x + 12.0, face.y + 11.0, face.w - 24.0, face.h - 22.0};
    if (rank == 1) {
        Motifs::Bird(canvas, area.Centre(), area.w * 1.05);
        return;
    }
    const auto pips = PipLayout::Sticks(rank);
    // Rows count from 0, hence the + 1. Starting at 1 keeps the division below valid even for an
    // empty layout.
    int rows = 1;
    for (const auto& p : pips)
        rows = std::max(rows, p.row + 1);
    // The factor 0.86 leaves 14 percent of each row's height as a gap between sticks stacked above
    // one another.
    const double stickH = area.h / rows * 0.86;
    for (std::size_t i = 0; i < pips.size(); ++i) {
        const auto& p = pips[i];
        const double w = p.size * area.w * 0.9;
        const Point c = area.At(p.at.x, p.at.y);
        Motifs::BambooStick(canvas, c.x - w * 0.5, c.y - stickH * 0.5, w, stickH,
                            StickColour(rank, static_cast<int>(i), static_cast<int>(pips.size())));
    }
}

void ClassicArt::DrawCharacters(Canvas& canvas, const FaceRect& face, int rank)
{
    // The size is fitted once to 九 and reused for all nine numerals. Fitting each glyph by itself
    // would blow up a flat one such as 一 until it filled the box.
    const int numeralSize = fonts.FittedSize(FontFace::Kai, "九", face.w * 0.62, face.h * 0.36);
    const Mask numeral = fonts.Ink(FontFace::Kai, numeralSize, numerals[rank - 1]);
    const Mask wan = fonts.InkFitted(FontFace::Kai, "萬", face.w * 0.74, face.h * 0.46);
    FontLibrary::DrawCentred(canvas, numeral.Grown(0.8), face.At(0.5, 0.26), ink);
    FontLibrary::DrawCentred(canvas, wan.Grown(0.8), face.At(0.5, 0.7), red);
    CornerIndex(canvas, face, std::to_string(rank), red);
}

void ClassicArt::DrawHonour(Canvas& canvas, const FaceRect& face, const char* glyph, Color color, double fill)
{
    const Mask m = fonts.InkFitted(FontFace::Kai, glyph, face.w * fill, face.h * fill * 0.95);
    FontLibrary::DrawCentred(canvas, m.Grown(1.0), face.At(0.5, 0.52), color);
}

void ClassicArt::DrawBonus(Canvas& canvas, const FaceRect& face, bool season, int which)
{
    static const char* const seasons[] = {"春", "夏", "秋", "冬"};
    static const char* const flowers[] = {"梅", "蘭", "菊", "竹"};
    const Color tone = season ? red : blue;
    if (season)
        Motifs::Season(canvas, which, face.At(0.5, 0.62), face.w * 0.72);
    else
        Motifs::Flower(canvas, which, face.At(0.5, 0.62), face.w * 0.72);
    // The glyph sits in the upper right, clear of the corner number on the left and above the
    // picture centred at 0.62.
    const Mask glyph = fonts.InkFitted(FontFace::Kai, season ? seasons[which] : flowers[which], face.w * 0.34, face.h * 0.24);
    FontLibrary::DrawCentred(canvas, glyph, face.At(0.72, 0.16), tone);
    CornerIndex(canvas, face, std::to_string(which + 1), tone);
}

Canvas ClassicArt::Tile(int index)
{
    Canvas canvas(TileWidth(), TileHeight());
    const FaceRect face = TileBody::Draw(canvas, style);
    // A negative index becomes a huge size_t, so at() rejects it in the same way as one past the
    // end.
    const TileFace f = TileFace::Of(Model::TypeFactory::MakeAll().at(static_cast<std::size_t>(index)));
    static const char* const winds[] = {"東", "南", "西", "北"};
    static const char* const windLetters[] = {"E", "S", "W", "N"};
    // Dots, bamboo and characters carry ranks counted from 1; the other suits count from 0 and use
    // the rank directly as an array index.
    switch (f.suit) {
    case Suit::Dots:
        DrawDots(canvas, face, f.rank);
        break;
    case Suit::Bamboo:
        DrawBamboo(canvas, face, f.rank);
        break;
    case Suit::Characters:
        DrawCharacters(canvas, face, f.rank);
        break;
    case Suit::Wind:
        DrawHonour(canvas, face, winds[f.rank], ink, 0.8);
        CornerIndex(canvas, face, windLetters[f.rank], red);
        break;
    case Suit::Dragon:
        if (f.rank == 0) {
            DrawHonour(canvas, face, "中", red, 0.82);
        } else if (f.rank == 1) {
            DrawHonour(canvas, face, "發", green, 0.84);
        } else {
            // The white dragon: an empty blue frame.
            Path frame;
            const FaceRect r{face.x + 14, face.y + 16, face.w - 28, face.h - 32};
            frame.AddRoundedRect(r.x, r.y, r.w, r.h, 5);
            frame.AddRoundedRect(r.x + 7, r.y + 7, r.w - 14, r.h - 14, 2, true);
            canvas.Fill(frame, blue);
            Path inner;
            inner.AddRoundedRect(r.x + 10, r.y + 10, r.w - 20, r.h - 20, 2);
            inner.AddRoundedRect(r.x + 12.5, r.y + 12.5, r.w - 25, r.h - 25, 1, true);
            canvas.Fill(inner, blue);
        }
        break;
    case Suit::Season:
        DrawBonus(canvas, face, true, f.rank);
        break;
    case Suit::Flower:
        DrawBonus(canvas, face, false, f.rank);
        break;
    }
    return canvas;
}

Canvas ClassicArt::Background()
{
    Canvas canvas(1920, 1080);
    Path all;
    all.AddRect(0, 0, 1920, 1080);
    canvas.Fill(all, Paint::Radial({960, 500}, 1150, Color::Hex(0x2f7552), Color::Hex(0x113524)));
    // A faint woven lattice, like a table cloth, kept low so the tiles stand out.
    Path lattice;
    // Each pass adds one 45-degree line in either direction, as both span 1080 across and 1080
    // down. Starting at x = -960 brings in lines that enter through the left edge; that first one
    // reaches the bottom at x = 120.
    for (int i = -20; i < 60; ++i) {
        const double x = i * 48.0;
        lattice.AddLine({x, 0}, {x + 1080, 1080}, 1.2);
        lattice.AddLine({x + 1080, 0}, {x, 1080}, 1.2);
    }
    canvas.Fill(lattice, Color::Hex(0xffffff, 0.035F));
    Backdrop::Vignette(canvas, 0.45F);
    return canvas;
}

} // namespace Korvanel::Games::Quillory::Tools::Assets
