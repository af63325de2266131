#pragma once

#include <cstdint>

namespace Korvanel::Games::Quillory::UseCases::Gameplay::API {

// The level data of a generated board.
struct Data {
    Data(std::int32_t seed, std::int32_t numberOfTiles, std::int32_t width, std::int32_t height)
        : Seed(seed)
        , NumberOfTiles(numberOfTiles)
        , Width(width)
        , Height(height)
    {
    }

    bool operator==(const Data&) const = default;

    // The layout generator's seed.
    std::int32_t Seed;
    // How many tiles the layout must hold.
    std::int32_t NumberOfTiles;
    // The generator's width bound and, unless the board is zoomed, the tile widths fitted
    // across the surface.
    std::int32_t Width;
    // The same for rows.
    std::int32_t Height;
};

} // namespace Korvanel::Games::Quillory::UseCases::Gameplay::API
