/*
 * Draws Christmas tiles and a snowy night scene behind them. Tile paints the body, reads suit and
 * rank from the index, and fills the face with ornaments for that suit. For numbered suits a
 * layout helper works out the positions and calls back a small drawing function, so layout and
 * ornament stay separate. The background is built from back to front, with sky, stars, snow, hills
 * and moon. Its random positions come from a fixed seed, so the scene is the same on every run.
 */
#include "tools/assets/ChristmasArt.h"

#include "model/TypeFactory.h"
#include "tools/assets/Backdrop.h"
#include "tools/assets/CountedFace.h"
#include "tools/assets/Motifs.h"
#include "tools/assets/TileFace.h"

#include <cmath>

namespace Korvanel::Games::Quillory::Tools::Assets {

namespace {

const Color red = Color::Hex(0xc62828);
const Color green = Color::Hex(0x1b6b3a);
const Color gold = Color::Hex(0xe9b10a);
const Color night = Color::Hex(0x17305c);

// Everything scales with s: at 22 the leaves have size 11 and the berries radius 2.2. The berries
// are painted last so they cover the point where the two leaves meet.
void Holly(Canvas& canvas, Point c, double s)
{
    canvas.Fill(Motifs::Leaf({c.x - s * 0.22, c.y}, s * 0.5, -1.2), green);
    canvas.Fill(Motifs::Leaf({c.x + s * 0.22, c.y}, s * 0.5, 1.2), green.Lighter(0.15F));
    Path berries;
    berries.AddCircle({c.x - s * 0.06, c.y - s * 0.08}, s * 0.1);
    berries.AddCircle({c.x + s * 0.08, c.y - s * 0.06}, s * 0.1);
    berries.AddCircle({c.x, c.y + s * 0.08}, s * 0.1);
    canvas.Fill(berries, red);
}

} // namespace

ChristmasArt::ChristmasArt(FontLibrary& f) : fonts(f)
{
    // Both offsets follow the tile size, so the thickness keeps its proportion if the size
    // changes.
    style.depth = {0.082 * TileWidth(), 0.082 * TileHeight()};
    style.radius = 11.0;
    style.faceTop = Color::Hex(0xfffdf7);
    style.faceBottom = Color::Hex(0xf1e7d3);
    style.rim = Color::Hex(0xc9a227, 0.85F);
    style.rimInset = 3.5;
    style.rimWidth = 1.6;
    style.highlight = Color::Hex(0xffffff, 0.9F);
    style.edge = Color::Hex(0x2a0d0a, 0.9F);
    style.sides = {{0.5, Color::Hex(0xd94a3d), Color::Hex(0x86201a)}, {1.0, Color::Hex(0x2f8a52), Color::Hex(0x123f26)}};
}

Canvas ChristmasArt::Tile(int index)
{
    Canvas canvas(TileWidth(), TileHeight());
    const FaceRect face = TileBody::Draw(canvas, style);
    const TileFace f = TileFace::Of(Model::TypeFactory::MakeAll().at(static_cast<std::size_t>(index)));
    switch (f.suit) {
    case Suit::Dots: {
        const Color colours[] = {red, Color::Hex(0x2e7dd1), gold, Color::Hex(0x2e9e5b)};
        CountedFace::Round(face, f.rank, [&](Point c, double s, int, int row) {
            // The colour follows the row, wrapping after four, so baubles in one row match. A lone
            // bauble is always red, whichever row the layout reports. It sits 0.06 of its size
            // below the centre.
            Motifs::Bauble(canvas, {c.x, c.y + s * 0.06}, s * 0.42, colours[(f.rank == 1 ? 0 : row) % 4]);
        });
        CountedFace::Numeral(canvas, fonts, face, std::to_string(f.rank), red);
        break;
    }
    case Suit::Bamboo:
        // Canes are drawn at 95 percent of the height offered, which leaves a small gap between
        // rows.
        CountedFace::Upright(face, f.rank, 0.8, [&](Point c, double h, int, int) { Motifs::CandyCane(canvas, c, h * 0.95); });
        CountedFace::Numeral(canvas, fonts, face, std::to_string(f.rank), green);
        break;
    case Suit::Characters:
        CountedFace::Round(face, f.rank, [&](Point c, double s, int, int) {
            Path star;
            star.AddStar(c, 5, s * 0.52, s * 0.22);
            // The mask is kept because it is used twice: grown by 1.2 in brown for the outline,
            // then unchanged in gold on top.
            const Mask m = Mask::FromPath(star, canvas.Width(), canvas.Height());
            canvas.Fill(m.Grown(1.2), Color::Hex(0x8a5a00));
            // The light centre lies up and left of the middle, so the star looks lit from that
            // side.
            canvas.Fill(m, Paint::Radial({c.x - s * 0.1, c.y - s * 0.15}, s * 0.6, gold.Lighter(0.5F), gold));
        });
        CountedFace::Numeral(canvas, fonts, face, std::to_string(f.rank), Color::Hex(0x9a6a00));
        break;
    case Suit::Wind: {
        static const char* const letters[] = {"E", "S", "W", "N"};
        // The pale snowflake fills the face behind the letter. The white halo grown by 2.5 then
        // separates the letter from its arms.
        Motifs::Snowflake(canvas, face.At(0.5, 0.52), face.w * 0.95, Color::Hex(0x9cc3e6, 0.45F));
        const Mask letter = fonts.InkFitted(FontFace::SerifBold, letters[f.rank], face.w * 0.6, face.h * 0.5);
        FontLibrary::DrawCentred(canvas, letter.Grown(2.5), face.At(0.5, 0.5), Color::Hex(0xffffff));
        FontLibrary::DrawCentred(canvas, letter, face.At(0.5, 0.5), night);
        Holly(canvas, face.At(0.8, 0.13), 22);
        break;
    }
    case Suit::Dragon:
        // Ranks 0 and 1 give the bell and the tree, and the remaining one the snowman.
        if (f.rank == 0)
            Motifs::Bell(canvas, face.At(0.5, 0.52), face.w * 0.85, Color::Hex(0xd93025));
        else if (f.rank == 1)
            Motifs::Tree(canvas, face.At(0.5, 0.5), face.w * 0.95);
        else
            Motifs::Snowman(canvas, face.At(0.5, 0.52), face.w * 0.95);
        break;
    case Suit::Season:
    case Suit::Flower: {
        const bool season = f.suit == Suit::Season;
        Path wreath;
        // A faint ring, 0.06 of the face width thick, is painted before the picture so that the
        // picture overlaps it.
        wreath.AddRing(face.At(0.5, 0.54), face.w * 0.42, face.w * 0.36);
        canvas.Fill(wreath, (season ? green : red).WithAlpha(0.35F));
        if (season)
            Motifs::Season(canvas, f.rank, face.At(0.5, 0.54), face.w * 0.62);
        else
            Motifs::Flower(canvas, f.rank, face.At(0.5, 0.54), face.w * 0.62);
        // The rank starts at 0 here, unlike the numbered suits, so one is added to show numerals
        // from 1.
        CountedFace::Numeral(canvas, fonts, face, std::to_string(f.rank + 1), season ? green : red);
        break;
    }
    }
    return canvas;
}

Canvas ChristmasArt::Background()
{
    Canvas canvas(1920, 1080);
    Path all;
    all.AddRect(0, 0, 1920, 1080);
    canvas.Fill(all, Paint::Linear({0, 0}, {0, 1080}, {{0.0F, Color::Hex(0x0b1633)}, {0.6F, Color::Hex(0x1d3a6e)},
                                                        {1.0F, Color::Hex(0x2b4f86)}}));
    // Stars and falling snow: few and soft, so the board stays the brightest thing.
    Path stars;
    Path snow;
    for (std::uint32_t i = 0; i < 260; ++i) {
        // The second argument, 1 to 3, separates the values for x, y and size. Using the same
        // number for two of them would line the points up in a pattern.
        const double x = Backdrop::Hash(i, 1, 7) * 1920.0;
        const double y = Backdrop::Hash(i, 2, 7) * 1080.0;
        // Gives a radius from 1.5 up to just under 5.
        const double r = 1.5 + Backdrop::Hash(i, 3, 7) * 3.5;
        // Only the first 90 points can be stars, and only above y = 600. The rest, including any
        // of those 90 that fall lower, become snow. Stars shrink to radii between about 0.7 and
        // 2.25.
        if (i < 90 && y < 600)
            stars.AddCircle({x, y}, r * 0.45);
        else
            snow.AddCircle({x, y}, r);
    }
    // Each path is filled once, so overlapping flakes do not add up to brighter spots.
    canvas.Fill(stars, Color::Hex(0xfff6d5, 0.55F));
    canvas.Fill(snow, Color::Hex(0xffffff, 0.35F));
    // Snowy hills along the bottom.
    Path far;
    // The curve runs from the left edge to the right, and the bottom corners then close it into a
    // solid area. It covers the snow already painted there.
    far.MoveTo({0, 900}).CubicTo({400, 820}, {800, 960}, {1200, 880}).CubicTo({1500, 820}, {1750, 880}, {1920, 860});
    far.LineTo({1920, 1080}).LineTo({0, 1080}).Close();
    canvas.Fill(far, Paint::Linear({0, 820}, {0, 1080}, Color::Hex(0xc9daf0), Color::Hex(0x8fa9cf)));
    Path near;
    // Painted after the far hill, so it hides that hill's lower part and looks closer.
    near.MoveTo({0, 990}).CubicTo({500, 930}, {900, 1040}, {1400, 980}).CubicTo({1650, 950}, {1800, 990}, {1920, 980});
    near.LineTo({1920, 1080}).LineTo({0, 1080}).Close();
    canvas.Fill(near, Paint::Linear({0, 930}, {0, 1080}, Color::Hex(0xf4f8ff), Color::Hex(0xc2d3ea)));
    // A glow from a low moon.
    Path moon;
    moon.AddCircle({1620, 170}, 70);
    Path glow;
    glow.AddCircle({1620, 170}, 220);
    // Alpha falls to 0 at radius 220, the edge of the circle, so the glow ends without a visible
    // rim. The moon follows on the same centre and stays crisp.
    canvas.Fill(glow, Paint::Radial({1620, 170}, 220, {{0.0F, Color::Hex(0xfff3c4, 0.35F)}, {1.0F, Color::Hex(0xfff3c4, 0.0F)}}));
    canvas.Fill(moon, Color::Hex(0xfff3d0, 0.9F));
    Backdrop::Vignette(canvas, 0.35F);
    return canvas;
}

} // namespace Korvanel::Games::Quillory::Tools::Assets
