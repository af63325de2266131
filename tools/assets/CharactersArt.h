#pragma once

#include "tools/assets/FontLibrary.h"
#include "tools/assets/ThemeArt.h"
#include "tools/assets/TileBody.h"

namespace Korvanel::Games::Quillory::Tools::Assets {

// The most readable set: flat tiles with big letters and digits. Each suit has its own
// badge shape and background pattern as well as its colour, so no face depends on colour
// alone.
class CharactersArt : public IThemeArt {
public:
    explicit CharactersArt(FontLibrary& fonts);
    [[nodiscard]] std::string Name() const override { return "Characters"; }
    [[nodiscard]] int TileWidth() const override { return 128; }
    [[nodiscard]] int TileHeight() const override { return 160; }
    [[nodiscard]] Canvas Tile(int index) override;
    [[nodiscard]] Canvas Background() override;

private:
    FontLibrary& fonts;
    TileStyle style;
};

} // namespace Korvanel::Games::Quillory::Tools::Assets
