/*
 * Paints a spring version of the tile set and a meadow scene to go behind it. A tile starts with
 * the shared body, whose face rectangle then frames the artwork chosen by suit. Counted suits go
 * through CountedFace, which works out places and sizes and calls back to paint an egg, carrot or
 * chick; the rest are drawn straight onto the face. Numerals come after the motifs so that they
 * stay on top.
 */
#include "tools/assets/EasterArt.h"

#include "model/TypeFactory.h"
#include "tools/assets/Backdrop.h"
#include "tools/assets/CountedFace.h"
#include "tools/assets/Motifs.h"
#include "tools/assets/TileFace.h"

namespace Korvanel::Games::Quillory::Tools::Assets {

namespace {

const Color plum = Color::Hex(0x6b4fa0);
const Color carrotText = Color::Hex(0xc45500);
const Color chickText = Color::Hex(0x9c7a00);

} // namespace

EasterArt::EasterArt(FontLibrary& f) : fonts(f)
{
    // With this class's 128 by 160 tiles the depth is 10.496 by 13.12.
    style.depth = {0.082 * TileWidth(), 0.082 * TileHeight()};
    style.radius = 13.0;
    style.faceTop = Color::Hex(0xfffef9);
    style.faceBottom = Color::Hex(0xfbf1e2);
    style.rim = Color::Hex(0xf3b6cf, 0.8F);
    style.rimInset = 4.0;
    style.rimWidth = 1.6;
    style.highlight = Color::Hex(0xffffff, 0.9F);
    style.edge = Color::Hex(0x5a4a6e, 0.8F);
    // The side wall has two layers, mint up to 0.5 and lilac from there to 1.0.
    style.sides = {{0.5, Color::Hex(0xc6eedb), Color::Hex(0x86c7a8)}, {1.0, Color::Hex(0xd9cbf3), Color::Hex(0x9a84cf)}};
}

Canvas EasterArt::Tile(int index)
{
    Canvas canvas(TileWidth(), TileHeight());
    const FaceRect face = TileBody::Draw(canvas, style);
    const TileFace f = TileFace::Of(Model::TypeFactory::MakeAll().at(static_cast<std::size_t>(index)));
    switch (f.suit) {
    case Suit::Dots: {
        const Color shells[] = {Color::Hex(0xf48fb1), Color::Hex(0x81c4ef), Color::Hex(0xf6d365), Color::Hex(0x8fdcb8)};
        const Color bands[] = {Color::Hex(0x7b3fa0), Color::Hex(0xffffff), Color::Hex(0xe0457b), Color::Hex(0x2f6fb0)};
        CountedFace::Round(face, f.rank, [&](Point c, double s, int, int row) {
            // The row selects shell and band together, so eggs in one row match. The modulo keeps
            // the index inside the four-entry tables, and the single egg of rank 1 is pinned to
            // the first pair.
            const int k = (f.rank == 1 ? 0 : row) % 4;
            Motifs::Egg(canvas, c, s * 1.0, shells[k], bands[k]);
        });
        CountedFace::Numeral(canvas, fonts, face, std::to_string(f.rank), Color::Hex(0xc2185b));
        break;
    }
    case Suit::Bamboo:
        // 0.42 is the carrot's width-to-height ratio, which Upright uses to stop neighbours in a
        // row from touching. A carrot with a different shape needs a new value here.
        CountedFace::Upright(face, f.rank, 0.42, [&](Point c, double h, int, int) { Motifs::Carrot(canvas, c, h * 0.98); });
        CountedFace::Numeral(canvas, fonts, face, std::to_string(f.rank), carrotText);
        break;
    case Suit::Characters:
        CountedFace::Round(face, f.rank, [&](Point c, double s, int, int) { Motifs::Chick(canvas, c, s * 0.95); });
        CountedFace::Numeral(canvas, fonts, face, std::to_string(f.rank), chickText);
        break;
    case Suit::Wind: {
        static const char* const letters[] = {"E", "S", "W", "N"};
        // The blossom must be painted before the letter, as both are centred on the same point.
        Motifs::Blossom(canvas, face.At(0.5, 0.52), face.w * 0.95, 5, Color::Hex(0xfde2ef), Color::Hex(0xfff4c2));
        const Mask letter = fonts.InkFitted(FontFace::SansBold, letters[f.rank], face.w * 0.58, face.h * 0.46);
        FontLibrary::DrawCentred(canvas, letter, face.At(0.5, 0.52), plum);
        break;
    }
    case Suit::Dragon:
        // Ranks 0, 1 and 2 are the red, green and white dragons of the classic set, so the
        // ladybird, clover and bunny keep to that order.
        if (f.rank == 0)
            Motifs::Ladybird(canvas, face.At(0.5, 0.52), face.w * 0.9);
        else if (f.rank == 1)
            Motifs::Clover(canvas, face.At(0.5, 0.48), face.w * 0.92);
        else
            Motifs::Bunny(canvas, face.At(0.5, 0.55), face.w * 1.0);
        break;
    case Suit::Season:
    case Suit::Flower: {
        // Both suits share one layout; the flag switches the halo colour, the picture and the
        // numeral colour.
        const bool season = f.suit == Suit::Season;
        Path halo;
        halo.AddCircle(face.At(0.5, 0.55), face.w * 0.4);
        canvas.Fill(halo, (season ? Color::Hex(0xc6eedb) : Color::Hex(0xf9d3e3)).WithAlpha(0.8F));
        if (season)
            Motifs::Season(canvas, f.rank, face.At(0.5, 0.55), face.w * 0.66);
        else
            Motifs::Flower(canvas, f.rank, face.At(0.5, 0.55), face.w * 0.66);
        // The rank counts from 0 here, so the printed numbers run from 1 to 4.
        CountedFace::Numeral(canvas, fonts, face, std::to_string(f.rank + 1), season ? Color::Hex(0x2e8b57) : plum);
        break;
    }
    }
    return canvas;
}

Canvas EasterArt::Background()
{
    Canvas canvas(1920, 1080);
    Path all;
    all.AddRect(0, 0, 1920, 1080);
    // The middle stop at 0.65 falls at y = 702, so the sky is already pale before the meadow
    // begins.
    canvas.Fill(all, Paint::Linear({0, 0}, {0, 1080}, {{0.0F, Color::Hex(0xa9d8f5)}, {0.65F, Color::Hex(0xe6f4fb)},
                                                        {1.0F, Color::Hex(0xf6fbf2)}}));
    // Soft clouds.
    Path clouds;
    const Point at[] = {{260, 170}, {820, 110}, {1420, 200}, {1760, 90}};
    for (const Point& c : at) {
        // A flat ellipse with two raised circles makes one cloud. All four clouds go into one path
        // and are filled once, so the translucent white does not build up where the shapes
        // overlap.
        clouds.AddEllipse(c, 110, 38);
        clouds.AddCircle({c.x - 40, c.y - 20}, 42);
        clouds.AddCircle({c.x + 30, c.y - 28}, 50);
    }
    canvas.Fill(clouds, Color::Hex(0xffffff, 0.85F));
    // Rolling meadow.
    Path far;
    far.MoveTo({0, 860}).CubicTo({380, 780}, {760, 900}, {1150, 830}).CubicTo({1480, 770}, {1720, 850}, {1920, 820});
    // Runs down the right side and back along the bottom, turning the ridge line into a closed
    // area that can be filled. The far hill is painted first so that the near one overlaps it.
    far.LineTo({1920, 1080}).LineTo({0, 1080}).Close();
    canvas.Fill(far, Paint::Linear({0, 780}, {0, 1080}, Color::Hex(0xbfe6a8), Color::Hex(0x9fd38a)));
    Path near;
    near.MoveTo({0, 970}).CubicTo({520, 900}, {960, 1010}, {1400, 950}).CubicTo({1660, 920}, {1820, 960}, {1920, 950});
    near.LineTo({1920, 1080}).LineTo({0, 1080}).Close();
    canvas.Fill(near, Paint::Linear({0, 900}, {0, 1080}, Color::Hex(0xa6dd8f), Color::Hex(0x86c673)));
    // A scatter of tiny flowers in the grass.
    const Color petals[] = {Color::Hex(0xffffff), Color::Hex(0xf7b6d2), Color::Hex(0xfff1a8), Color::Hex(0xcdb8f0)};
    for (std::uint32_t i = 0; i < 70; ++i) {
        // The second argument differs for x, y and size, so that the three do not follow one
        // another. A hash of 0.5 would give x = 960 and y = 1037.5.
        const double x = Backdrop::Hash(i, 1, 3) * 1920.0;
        const double y = 1000.0 + Backdrop::Hash(i, 2, 3) * 75.0;
        Motifs::Blossom(canvas, {x, y}, 14.0 + Backdrop::Hash(i, 3, 3) * 8.0, 5, petals[i % 4], Color::Hex(0xf5c542));
    }
    Backdrop::Vignette(canvas, 0.15F);
    return canvas;
}

} // namespace Korvanel::Games::Quillory::Tools::Assets
