#pragma once

#include "tools/assets/Canvas.h"

#include <string>

namespace Korvanel::Games::Quillory::Tools::Assets {

// The pictures of one theme: a background for a 1920x1080 surface and the 42 tiles.
class IThemeArt {
public:
    virtual ~IThemeArt() = default;
    [[nodiscard]] virtual std::string Name() const = 0;
    [[nodiscard]] virtual int TileWidth() const = 0;
    [[nodiscard]] virtual int TileHeight() const = 0;
    // The picture of the face at this place in the type list.
    [[nodiscard]] virtual Canvas Tile(int index) = 0;
    [[nodiscard]] virtual Canvas Background() = 0;
};

} // namespace Korvanel::Games::Quillory::Tools::Assets
