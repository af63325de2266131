/*
 * Draws a playing-card tile for each tile index and a felt table to lay them on. Tile paints the
 * card body first, turns the index into a suit and rank, and then branches on the suit. Numbered
 * suits get pips laid out by rank, while the others get a tinted court panel with a picture, glyph
 * or letter inside it. Corners adds the matching marks at two opposite corners in every branch.
 * The style set up in the constructor is shared by all tiles.
 */
#include "tools/assets/CardsArt.h"

#include "model/TypeFactory.h"
#include "tools/assets/Backdrop.h"
#include "tools/assets/Motifs.h"
#include "tools/assets/PipLayout.h"
#include "tools/assets/TileFace.h"

#include <cmath>
#include <numbers>

namespace Korvanel::Games::Quillory::Tools::Assets {

namespace {

// Four-colour suits so a suit reads from its colour as well as its shape.
const Color clubs = Color::Hex(0x16803a);
const Color diamonds = Color::Hex(0x1f5fc4);
const Color hearts = Color::Hex(0xcc1f30);
const Color spades = Color::Hex(0x1c1c24);
const Color gold = Color::Hex(0xc99a2e);

// Suits other than the three numbered ones fall through to the spade, which is how the winds get
// their corner pip in Tile.
Path SuitPath(Suit suit, Point c, double size)
{
    switch (suit) {
    case Suit::Bamboo:
        return Motifs::Club(c, size);
    case Suit::Dots:
        return Motifs::Diamond(c, size);
    case Suit::Characters:
        return Motifs::Heart(c, size);
    default:
        return Motifs::Spade(c, size);
    }
}

Color SuitColour(Suit suit)
{
    switch (suit) {
    case Suit::Bamboo:
        return clubs;
    case Suit::Dots:
        return diamonds;
    case Suit::Characters:
        return hearts;
    default:
        return spades;
    }
}

} // namespace

CardsArt::CardsArt(FontLibrary& f) : fonts(f)
{
    // The virtual size calls resolve to this class while its constructor runs, so a further
    // subclass with another tile size would not change the depth. With 120 by 160 it comes to 1.2
    // and 5.6.
    style.depth = {0.01 * TileWidth(), 0.035 * TileHeight()};
    style.radius = 9.0;
    style.faceTop = Color::Hex(0xffffff);
    style.faceBottom = Color::Hex(0xf3f1ec);
    // Zero alpha makes the rim, and the highlight below, fully transparent.
    style.rim = Color::Hex(0x000000, 0.0F);
    style.highlight = Color::Hex(0xffffff, 0.0F);
    style.edge = Color::Hex(0x555555, 0.9F);
    style.sides = {{0.35, Color::Hex(0xf4f4f4), Color::Hex(0xd8d8d8)}, {0.7, Color::Hex(0xe2e2e2), Color::Hex(0xc4c4c4)},
                   {1.0, Color::Hex(0xd2d2d2), Color::Hex(0xb0b0b0)}};
}

// Marks the top left corner and repeats the marks turned round at the bottom right. A null pip
// leaves only the index, as dragons, seasons and flowers need. The pip must be built around the
// origin, because it is moved straight to the corner points.
void CardsArt::Corners(Canvas& canvas, const FaceRect& face, const Mask& index, const Path* pip, Color color)
{
    const Point top{face.x + 13.0, face.y + 17.0};
    const Point bottom{face.x + face.w - 13.0, face.y + face.h - 17.0};
    FontLibrary::DrawCentred(canvas, index, top, color);
    FontLibrary::DrawCentred(canvas, index.Turned(), bottom, color);
    if (pip != nullptr) {
        canvas.Fill(pip->Transformed(Affine::Translate(top.x, top.y + 21.0)), color);
        // The half turn is about the origin, so it spins the pip in place only because the pip is
        // centred there. The 21 is subtracted here to mirror the top corner.
        canvas.Fill(pip->Transformed(Affine::Translate(bottom.x, bottom.y - 21.0) * Affine::Rotate(std::numbers::pi)), color);
    }
}

void CardsArt::CourtFrame(Canvas& canvas, const FaceRect& face, Color color)
{
    // The inset of 25 at each side keeps the panel clear of the corner marks, which are centred 13
    // in from the edge.
    const FaceRect r{face.x + 25.0, face.y + 14.0, face.w - 50.0, face.h - 28.0};
    Path panel;
    panel.AddRoundedRect(r.x, r.y, r.w, r.h, 5);
    canvas.Fill(panel, Paint::Linear({r.x, r.y}, {r.x, r.y + r.h}, color.Lighter(0.88F), color.Lighter(0.72F)));
    // Four nested outlines, the second and fourth cutting holes, make a double line: 2.2 thick, a
    // gap of 1.8, then 1.0 thick.
    Path border;
    border.AddRoundedRect(r.x, r.y, r.w, r.h, 5);
    border.AddRoundedRect(r.x + 2.2, r.y + 2.2, r.w - 4.4, r.h - 4.4, 3.5, true);
    border.AddRoundedRect(r.x + 4.0, r.y + 4.0, r.w - 8.0, r.h - 8.0, 2.5);
    border.AddRoundedRect(r.x + 5.0, r.y + 5.0, r.w - 10.0, r.h - 10.0, 2.0, true);
    canvas.Fill(border, color);
}

Canvas CardsArt::Tile(int index)
{
    Canvas canvas(TileWidth(), TileHeight());
    const FaceRect face = TileBody::Draw(canvas, style);
    const TileFace f = TileFace::Of(Model::TypeFactory::MakeAll().at(static_cast<std::size_t>(index)));
    const Path smallPip = SuitPath(f.suit, {0, 0}, 15.0);
    switch (f.suit) {
    case Suit::Bamboo:
    case Suit::Dots:
    case Suit::Characters: {
        const Color color = SuitColour(f.suit);
        // Ranks of numbered suits start at 1, so 1 is the ace. In the other suits the rank starts
        // at 0 and indexes the arrays below directly.
        const std::string rank = f.rank == 1 ? "A" : std::to_string(f.rank);
        Corners(canvas, face, fonts.Ink(FontFace::SerifBold, 27, rank), &smallPip, color);
        // Pip positions are fractions of this inner area, whose inset of 31 keeps them off the
        // corner columns.
        const FaceRect area{face.x + 31.0, face.y + 16.0, face.w - 62.0, face.h - 32.0};
        for (const auto& pip : PipLayout::CardPips(f.rank)) {
            const Point c = area.At(pip.at.x, pip.at.y);
            // The ace has a single pip that fills the width, while the other ranks share a fixed
            // size that fits the crowded layouts.
            const double size = f.rank == 1 ? area.w * 1.05 : 22.0;
            // Built around the origin so that the turn below spins it in place before it is moved
            // to c.
            Path p = SuitPath(f.suit, {0, 0}, size);
            // Pips in the lower half stand upside down, as on real cards.
            const double turn = (pip.at.y > 0.55) ? std::numbers::pi : 0.0;
            canvas.Fill(p.Transformed(Affine::Translate(c.x, c.y) * Affine::Rotate(turn)), color);
        }
        break;
    }
    case Suit::Wind: {
        static const char* const letters[] = {"E", "S", "W", "N"};
        CourtFrame(canvas, face, spades);
        // smallPip is a spade here, matching the larger spade below the letter.
        Corners(canvas, face, fonts.Ink(FontFace::SerifBold, 22, letters[f.rank]), &smallPip, spades);
        // A crown over the big letter: the court of the winds.
        Path crown;
        const Point c = face.At(0.5, 0.3);
        crown.AddPolygon({{c.x - 16, c.y + 8}, {c.x - 18, c.y - 8}, {c.x - 8, c.y}, {c.x, c.y - 12}, {c.x + 8, c.y},
                          {c.x + 18, c.y - 8}, {c.x + 16, c.y + 8}});
        canvas.Fill(crown, gold);
        const Mask letter = fonts.InkFitted(FontFace::SerifBold, letters[f.rank], face.w * 0.42, face.h * 0.34);
        FontLibrary::DrawCentred(canvas, letter, face.At(0.5, 0.6), spades);
        canvas.Fill(Motifs::Spade(face.At(0.5, 0.83), 14.0), spades);
        break;
    }
    case Suit::Dragon: {
        static const char* const glyphs[] = {"中", "發", "白"};
        const Color colors[] = {hearts, clubs, diamonds};
        const Color color = colors[f.rank];
        CourtFrame(canvas, face, color);
        // Small glyphs are thickened by 0.6 so that thin strokes stay visible at this size.
        Corners(canvas, face, fonts.InkFitted(FontFace::Kai, glyphs[f.rank], 18, 20).Grown(0.6), nullptr, color);
        const Point c = face.At(0.5, 0.5);
        // The white disc goes on first to cover the tinted panel, and the gold ring then sits on
        // its outer 3 units.
        Path medal;
        medal.AddCircle(c, 24);
        canvas.Fill(medal, Color::Hex(0xffffff));
        Path ring;
        ring.AddRing(c, 24, 21);
        canvas.Fill(ring, gold);
        // Rank 2 shows an empty frame in place of the large glyph. The inner rectangle is a hole 4
        // units in on each side, from 24 by 30 down to 16 by 22.
        if (f.rank == 2) {
            Path frame;
            frame.AddRect(c.x - 12, c.y - 15, 24, 30);
            frame.AddRect(c.x - 8, c.y - 11, 16, 22, true);
            canvas.Fill(frame, color);
        } else {
            const Mask glyph = fonts.InkFitted(FontFace::Kai, glyphs[f.rank], 34, 34);
            FontLibrary::DrawCentred(canvas, glyph.Grown(1.0), c, color);
        }
        break;
    }
    case Suit::Season:
    case Suit::Flower: {
        const bool season = f.suit == Suit::Season;
        const Color color = season ? Color::Hex(0x8a4b12) : Color::Hex(0x7b2d8b);
        CourtFrame(canvas, face, color);
        // The rank starts at 0, so it is raised by one to print 1 for the first picture.
        Corners(canvas, face, fonts.Ink(FontFace::SerifBold, 20, std::to_string(f.rank + 1)), nullptr, color);
        if (season)
            Motifs::Season(canvas, f.rank, face.At(0.5, 0.5), 64);
        else
            Motifs::Flower(canvas, f.rank, face.At(0.5, 0.5), 64);
        break;
    }
    }
    return canvas;
}

Canvas CardsArt::Background()
{
    Canvas canvas(1920, 1080);
    Path all;
    all.AddRect(0, 0, 1920, 1080);
    // Card-table felt: deep green, lighter under the board.
    canvas.Fill(all, Paint::Radial({960, 540}, 1100, Color::Hex(0x1f7a4d), Color::Hex(0x0b3a24)));
    // Faint suit pattern in a diagonal grid.
    Path pattern;
    // Twelve rows 96 apart end at y = 1080 and 21 columns end at x = 1920, so the grid reaches
    // every edge. Odd rows shift by half a step.
    for (int row = 0; row < 12; ++row)
        for (int col = 0; col < 21; ++col) {
            const Point c{col * 96.0 + (row % 2) * 48.0, row * 96.0 + 24.0};
            // Equal values of row + col lie on a diagonal, so each suit runs in slanting lines.
            const int kind = (row + col) % 4;
            Path p = kind == 0 ? Motifs::Spade(c, 26) : kind == 1 ? Motifs::Heart(c, 26) : kind == 2 ? Motifs::Club(c, 26) : Motifs::Diamond(c, 26);
            pattern.AddPath(p);
        }
    canvas.Fill(pattern, Color::Hex(0xffffff, 0.04F));
    // Comes last so the felt and the pattern darken together.
    Backdrop::Vignette(canvas, 0.5F);
    return canvas;
}

} // namespace Korvanel::Games::Quillory::Tools::Assets
