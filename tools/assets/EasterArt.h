#pragma once

#include "tools/assets/FontLibrary.h"
#include "tools/assets/ThemeArt.h"
#include "tools/assets/TileBody.h"

namespace Korvanel::Games::Quillory::Tools::Assets {

// Pastel spring tiles: painted eggs, carrots and chicks counted out, a ladybird, a clover
// and a bunny for the dragons, in front of a spring meadow.
class EasterArt : public IThemeArt {
public:
    explicit EasterArt(FontLibrary& fonts);
    [[nodiscard]] std::string Name() const override { return "Easter"; }
    [[nodiscard]] int TileWidth() const override { return 128; }
    [[nodiscard]] int TileHeight() const override { return 160; }
    [[nodiscard]] Canvas Tile(int index) override;
    [[nodiscard]] Canvas Background() override;

private:
    FontLibrary& fonts;
    TileStyle style;
};

} // namespace Korvanel::Games::Quillory::Tools::Assets
