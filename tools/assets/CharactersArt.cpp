/*
 * Draws flat tiles that carry large letters and digits, and a plain gridded background. LookOf
 * gives each suit a colour and a face pattern, and Tile applies them right after the tile body so
 * that the symbols land on top. Badge supplies the shapes that tell the numbered suits apart, and
 * its hexagon forms the dragons. Text is fitted to a share of the face size, so it scales with the
 * tile. The style from the constructor is shared by all tiles.
 */
#include "tools/assets/CharactersArt.h"

#include "model/TypeFactory.h"
#include "tools/assets/Backdrop.h"
#include "tools/assets/Motifs.h"
#include "tools/assets/TileFace.h"

#include <cmath>
#include <numbers>

namespace Korvanel::Games::Quillory::Tools::Assets {

namespace {

enum class Pattern { Stripes, Dots, Hatch, Waves, None };

// Colour and pattern travel together so that a suit never gets one without a decision about the
// other.
struct SuitLook {
    Color color;
    Pattern pattern;
};

// Each suit returns from its own case, and there is no default branch. The last return only serves
// a value outside the listed suits.
SuitLook LookOf(Suit suit)
{
    switch (suit) {
    case Suit::Bamboo:
        return {Color::Hex(0x17803d), Pattern::Stripes};
    case Suit::Dots:
        return {Color::Hex(0x1d5fc9), Pattern::Dots};
    case Suit::Characters:
        return {Color::Hex(0xc2410c), Pattern::Hatch};
    case Suit::Wind:
        return {Color::Hex(0x5b3fa0), Pattern::None};
    case Suit::Dragon:
        return {Color::Hex(0x222222), Pattern::None};
    case Suit::Season:
        return {Color::Hex(0x0f766e), Pattern::Waves};
    case Suit::Flower:
        return {Color::Hex(0xa21caf), Pattern::Waves};
    }
    return {Color::Hex(0x222222), Pattern::None};
}

// A light pattern over the whole face, clipped to it.
void FacePattern(Canvas& canvas, const FaceRect& face, Pattern pattern, Color color)
{
    // All shapes of one pattern go into a single path and may run past the face. They are trimmed
    // once at the end, so the loops need no exact edges.
    Path p;
    switch (pattern) {
    case Pattern::Stripes:
        for (double x = face.x + 6; x < face.x + face.w; x += 12)
            p.AddRect(x, face.y, 4, face.h);
        break;
    case Pattern::Dots:
        // Odd rows shift right by half a step of 6, and the columns run 12 past the face width so
        // the right edge stays filled.
        for (int row = 0; row * 12.0 < face.h; ++row)
            for (int col = 0; col * 12.0 < face.w + 12; ++col)
                p.AddCircle({face.x + 4 + col * 12.0 + (row % 2) * 6.0, face.y + 6 + row * 12.0}, 2.4);
        break;
    case Pattern::Hatch:
        // Each strip leans right by face.h from bottom to top, a 45 degree slope. Starting face.h
        // to the left of the face is what fills its upper left corner.
        for (double x = face.x - face.h; x < face.x + face.w; x += 12)
            p.AddPolygon({{x, face.y + face.h}, {x + 4, face.y + face.h}, {x + 4 + face.h, face.y}, {x + face.h, face.y}});
        break;
    case Pattern::Waves:
        for (double y = face.y + 8; y < face.y + face.h; y += 14) {
            Path::Contour wave;
            // The line starts 4 before the face and runs about 4 beyond it, so the stroke ends are
            // trimmed away. One full wave takes about 25 units, from 2 * pi / 0.25.
            for (double x = face.x - 4; x <= face.x + face.w + 4; x += 2)
                wave.push_back({x, y + std::sin((x - face.x) * 0.25) * 2.5});
            p.AddStroke(wave, 2.0);
        }
        break;
    case Pattern::None:
        // Returns before any mask is built, so winds and dragons keep a plain face.
        return;
    }
    Mask m = Mask::FromPath(p, canvas.Width(), canvas.Height());
    Path facePath;
    facePath.AddRoundedRect(face.x + 3, face.y + 3, face.w - 6, face.h - 6, 8);
    // Keeps only the pattern inside a rounded area 3 units in from the face edge. Both masks must
    // have the canvas size, because they are combined pixel by pixel and then filled without an
    // offset.
    m.Intersect(Mask::FromPath(facePath, canvas.Width(), canvas.Height()));
    canvas.Fill(m, color.WithAlpha(0.13F));
}

// The suit badge at the top: square for bamboo, circle for dots, diamond for characters.
Path Badge(Suit suit, Point c, double r)
{
    Path p;
    switch (suit) {
    case Suit::Bamboo:
        // r is half the side of the square. The other shapes stretch r by 1.08 to 1.3, since at
        // the same r they would cover clearly less area and look smaller.
        p.AddRoundedRect(c.x - r, c.y - r, 2 * r, 2 * r, r * 0.25);
        break;
    case Suit::Dots:
        p.AddCircle(c, r * 1.08);
        break;
    case Suit::Characters:
        p.AddPolygon({{c.x, c.y - r * 1.3}, {c.x + r * 1.3, c.y}, {c.x, c.y + r * 1.3}, {c.x - r * 1.3, c.y}});
        break;
    default:
    {
        // Dragons: a hexagon.
        Path::Contour hex;
            // Corners lie 60 degrees apart starting at angle 0, so the hexagon has points at the
            // left and right and flat edges at the top and bottom.
            for (int i = 0; i < 6; ++i)
            hex.push_back({c.x + std::cos(std::numbers::pi / 3.0 * i) * r * 1.15,
                           c.y + std::sin(std::numbers::pi / 3.0 * i) * r * 1.15});
        p.AddPolygon(hex);
        break;
    }
    }
    return p;
}

} // namespace

CharactersArt::CharactersArt(FontLibrary& f) : fonts(f)
{
    // The same share of both sides, which gives 10.496 across and 13.12 down for a tile of 128 by
    // 160.
    style.depth = {0.082 * TileWidth(), 0.082 * TileHeight()};
    style.radius = 10.0;
    style.faceTop = Color::Hex(0xffffff);
    style.faceBottom = Color::Hex(0xfafafa);
    style.rim = Color::Hex(0x000000, 0.0F);
    style.highlight = Color::Hex(0xffffff, 0.0F);
    style.edge = Color::Hex(0x1e293b, 0.95F);
    // Flat: one plain side colour, lit evenly.
    style.sides = {{1.0, Color::Hex(0x94a3b8), Color::Hex(0x7b8aa0)}};
}

Canvas CharactersArt::Tile(int index)
{
    Canvas canvas(TileWidth(), TileHeight());
    const FaceRect face = TileBody::Draw(canvas, style);
    const TileFace f = TileFace::Of(Model::TypeFactory::MakeAll().at(static_cast<std::size_t>(index)));
    const SuitLook look = LookOf(f.suit);
    // Must come after the body, which would cover it, and before the symbols, which it would tint.
    FacePattern(canvas, face, look.pattern, look.color);
    const Color white = Color::Hex(0xffffff);
    switch (f.suit) {
    case Suit::Bamboo:
    case Suit::Dots:
    case Suit::Characters: {
        // Only the three numbered suits reach this case, so the last choice can stand for
        // Characters.
        const char* letter = f.suit == Suit::Bamboo ? "B" : f.suit == Suit::Dots ? "D" : "C";
        const Point badgeAt = face.At(0.5, 0.2);
        canvas.Fill(Badge(f.suit, badgeAt, 17), look.color);
        FontLibrary::DrawCentred(canvas, fonts.InkFitted(FontFace::SansBold, letter, 18, 20), badgeAt, white);
        const Mask digit = fonts.InkFitted(FontFace::SansBold, std::to_string(f.rank), face.w * 0.7, face.h * 0.5);
        // The digit widened by 3 in white goes underneath and clears the suit pattern around it.
        // The normal digit then follows at the same centre, so the halo is even on all sides.
        FontLibrary::DrawCentred(canvas, digit.Grown(3.0), face.At(0.5, 0.65), white);
        FontLibrary::DrawCentred(canvas, digit, face.At(0.5, 0.65), look.color);
        break;
    }
    case Suit::Wind: {
        // The rank, from 0 to 3, picks both the letter here and the arrow direction below.
        // Reordering the letters would make the two disagree.
        static const char* const letters[] = {"E", "S", "W", "N"};
        const Mask letter = fonts.InkFitted(FontFace::SansBold, letters[f.rank], face.w * 0.62, face.h * 0.48);
        FontLibrary::DrawCentred(canvas, letter, face.At(0.5, 0.6), look.color);
        // The arrow points the way the wind's letter names, on a compass ring.
        Path ring;
        ring.AddRing(face.At(0.5, 0.2), 17, 14.5);
        canvas.Fill(ring, look.color);
        canvas.Fill(Motifs::Arrow(face.At(0.5, 0.2), 22, f.rank), look.color);
        break;
    }
    case Suit::Dragon: {
        // Labels and colours are both indexed by rank, so their order must match. These colours
        // replace the one from LookOf, which dragons do not use.
        static const char* const labels[] = {"RD", "GD", "WD"};
        const Color colors[] = {Color::Hex(0xc81e1e), Color::Hex(0x15803d), Color::Hex(0x475569)};
        const Color c = colors[f.rank];
        const Path badge = Badge(Suit::Dragon, face.At(0.5, 0.5), face.w * 0.36);
        // Kept as a mask because the outline of the white dragon is the same shape grown by 4. The
        // grown copy has to be painted first, or it would cover the white centre.
        const Mask badgeMask = Mask::FromPath(badge, canvas.Width(), canvas.Height());
        if (f.rank == 2) {
            // White dragon: a white hexagon with a strong outline, not a colour.
            canvas.Fill(badgeMask.Grown(4.0), c);
            canvas.Fill(badgeMask, white);
        } else {
            canvas.Fill(badgeMask, c);
        }
        const Mask text = fonts.InkFitted(FontFace::SansBold, labels[f.rank], face.w * 0.5, face.h * 0.26);
        // The text takes the outline colour on the white hexagon, where white letters would
        // vanish.
        FontLibrary::DrawCentred(canvas, text, face.At(0.5, 0.5), f.rank == 2 ? c : white);
        break;
    }
    case Suit::Season:
    case Suit::Flower: {
        // Both lists are indexed by a rank from 0 to 3, the same rank that selects the picture
        // above the text.
        static const char* const seasons[] = {"Sp", "Su", "Au", "Wi"};
        static const char* const flowers[] = {"Pl", "Or", "Ch", "Bm"};
        const bool season = f.suit == Suit::Season;
        if (season)
            Motifs::Season(canvas, f.rank, face.At(0.5, 0.28), face.w * 0.46);
        else
            Motifs::Flower(canvas, f.rank, face.At(0.5, 0.28), face.w * 0.46);
        const Mask text = fonts.InkFitted(FontFace::SansBold, season ? seasons[f.rank] : flowers[f.rank], face.w * 0.72,
                                          face.h * 0.34);
        FontLibrary::DrawCentred(canvas, text, face.At(0.5, 0.72), look.color);
        break;
    }
    }
    return canvas;
}

Canvas CharactersArt::Background()
{
    Canvas canvas(1920, 1080);
    Path all;
    all.AddRect(0, 0, 1920, 1080);
    // Calm slate blue, evenly lit: the flat set reads best on a plain ground.
    canvas.Fill(all, Paint::Radial({960, 540}, 1100, Color::Hex(0x3b4a63), Color::Hex(0x1e2636)));
    Path grid;
    // Lines fall every 60 units from the left and top edges. The last of each set starts at 1920
    // or 1080, just outside the canvas, and is clipped.
    for (double x = 0; x <= 1920; x += 60)
        grid.AddRect(x, 0, 1.0, 1080);
    for (double y = 0; y <= 1080; y += 60)
        grid.AddRect(0, y, 1920, 1.0);
    // One fill blends each pixel once, so the crossings come out no brighter than the lines.
    canvas.Fill(grid, Color::Hex(0xffffff, 0.04F));
    Backdrop::Vignette(canvas, 0.3F);
    return canvas;
}

} // namespace Korvanel::Games::Quillory::Tools::Assets
