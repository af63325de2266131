#pragma once

#include "tools/assets/FontLibrary.h"
#include "tools/assets/ThemeArt.h"
#include "tools/assets/TileBody.h"

namespace Korvanel::Games::Quillory::Tools::Assets {

// Festive tiles: baubles, candy canes and gold stars counted out, a tree, a bell and a
// snowman for the dragons, on red and green bodies in front of a snowy night.
class ChristmasArt : public IThemeArt {
public:
    explicit ChristmasArt(FontLibrary& fonts);
    [[nodiscard]] std::string Name() const override { return "Christmas"; }
    [[nodiscard]] int TileWidth() const override { return 128; }
    [[nodiscard]] int TileHeight() const override { return 160; }
    [[nodiscard]] Canvas Tile(int index) override;
    [[nodiscard]] Canvas Background() override;

private:
    FontLibrary& fonts;
    TileStyle style;
};

} // namespace Korvanel::Games::Quillory::Tools::Assets
