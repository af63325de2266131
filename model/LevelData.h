#pragma once

#include <cstdint>

namespace Korvanel::Games::Quillory::Model {

// What a generated level is made from: the layout generator's seed, the largest number of
// tiles wanted, and the board's bounds in tiles.
struct LevelData {
    std::int32_t Seed = 0;
    std::int32_t NumberOfTiles = 0;
    std::int32_t Width = 0;
    std::int32_t Height = 0;

    constexpr bool operator==(const LevelData&) const = default;
};

} // namespace Korvanel::Games::Quillory::Model
