/*
 * Lays out a whole theme on one canvas so that its tiles can be compared. The sheet is sized from
 * the number of tile types, covered with the theme's scaled background, and then filled cell by
 * cell with a panel, the tile, its small copy and a label.
 */
#include "tools/assets/ContactSheet.h"

#include "model/TypeFactory.h"

#include <cmath>

namespace Korvanel::Games::Quillory::Tools::Assets {

Canvas ContactSheet::Make(IThemeArt& theme, FontLibrary& fonts)
{
    const auto types = Model::TypeFactory::MakeAll();
    const int columns = 7;
    // Rounds up so that a partly filled last row still gets space: 43 types would need (43 + 6) /
    // 7 = 7 rows.
    const int rows = static_cast<int>((types.size() + columns - 1) / columns);
    const int tw = theme.TileWidth();
    const int th = theme.TileHeight();
    // Keeps the tile's proportions; 128 by 160 shrinks to 48 by 60.
    const int sh = static_cast<int>(std::lround(static_cast<double>(th) * SmallWidth / tw));
    const int cellW = tw + SmallWidth + 36;
    const int cellH = th + 44;
    Canvas sheet(columns * cellW + 20, rows * cellH + 70);

    // The theme's own background behind the tiles, so contrast is judged as in play.
    const Canvas background = theme.Background().Resized(sheet.Width(), sheet.Height());
    sheet.Draw(background, 0, 0);
    const Mask title = fonts.Ink(FontFace::SansBold, 28, theme.Name() + " tile set (" + std::to_string(tw) + "x" +
                                                             std::to_string(th) + ", with 48 px copies)");
    sheet.FillAt(title, 16, 18, Color::Hex(0xffffff));

    for (std::size_t i = 0; i < types.size(); ++i) {
        const int col = static_cast<int>(i) % columns;
        const int row = static_cast<int>(i) / columns;
        const int x = 10 + col * cellW;
        const int y = 64 + row * cellH;
        Path panel;
        panel.AddRoundedRect(x, y, cellW - 8, cellH - 8, 8);
        sheet.Fill(panel, Color::Hex(0x000000, 0.25F));
        // The theme must number its tiles in the factory's order, or the label below would name
        // another face.
        const Canvas tile = theme.Tile(static_cast<int>(i));
        sheet.Draw(tile, x + 6, y + 6);
        // Adding th - sh lines up the bottom edges of the two copies.
        sheet.Draw(tile.Resized(SmallWidth, sh), x + tw + 18, y + 6 + th - sh);
        const Mask label = fonts.Ink(FontFace::Sans, 15, types[i].Name());
        FontLibrary::DrawCentred(sheet, label, {x + (cellW - 8) * 0.5, y + th + 22.0}, Color::Hex(0xffffff));
    }
    return sheet;
}

} // namespace Korvanel::Games::Quillory::Tools::Assets
