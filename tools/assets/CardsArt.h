#pragma once

#include "tools/assets/FontLibrary.h"
#include "tools/assets/ThemeArt.h"
#include "tools/assets/TileBody.h"

namespace Korvanel::Games::Quillory::Tools::Assets {

// Playing cards: numbered suits as clubs, diamonds and hearts with corner indices and
// pips; winds, dragons, seasons and flowers as framed court cards.
class CardsArt : public IThemeArt {
public:
    explicit CardsArt(FontLibrary& fonts);
    [[nodiscard]] std::string Name() const override { return "Cards"; }
    [[nodiscard]] int TileWidth() const override { return 120; }
    [[nodiscard]] int TileHeight() const override { return 160; }
    [[nodiscard]] Canvas Tile(int index) override;
    [[nodiscard]] Canvas Background() override;

private:
    void Corners(Canvas& canvas, const FaceRect& face, const Mask& index, const Path* pip, Color color);
    void CourtFrame(Canvas& canvas, const FaceRect& face, Color color);

    FontLibrary& fonts;
    TileStyle style;
};

} // namespace Korvanel::Games::Quillory::Tools::Assets
