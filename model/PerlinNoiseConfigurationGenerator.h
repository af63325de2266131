#pragma once

#include "model/Configuration.h"
#include "model/PerlinNoise.h"
#include "model/Position.h"

#include <cstdint>
#include <vector>

namespace Korvanel::Games::Quillory::Model {

// Grows a board layout from fractal noise: each height level of the map from 3 to 9 is one
// layer, laid from row 0 upwards and from the centre column outwards, mirrored about the
// centre column i = width, then trimmed from the top to a multiple of 4 no larger than the
// request. The same seed, tile count and size give the same layout on every device, which the
// daily levels rely on. Holds no state.
class PerlinNoiseConfigurationGenerator {
public:
    static constexpr float scale = 9.25F;
    static constexpr std::int32_t octaves = 3;
    static constexpr float persistance = 0.5F;
    static constexpr float lacunarity = 2.0F;
    static constexpr std::int32_t MIN_THRESHOLD = 3;
    static constexpr std::int32_t MAX_THRESHOLD = 10;
    static constexpr PerlinNoise::Offset offset { 12.25F, 21.52F };

    // The layout of a level: the map is `width` wide and 2 x `height` - 1 high.
    [[nodiscard]] Model::Configuration Configuration(
        std::int32_t seed, std::int32_t numberOfTiles, std::int32_t width, std::int32_t height) const;
    // The same with the caller's noise settings.
    [[nodiscard]] Model::Configuration Configuration(std::int32_t seed, std::int32_t numberOfTiles, std::int32_t width,
        std::int32_t height, float noiseScale, std::int32_t noiseOctaves, float noisePersistance,
        float noiseLacunarity, PerlinNoise::Offset noiseOffset) const;
    // The layout for a ready height map: at most nOfTiles positions, a multiple of 4 unless
    // the map gives too few. The map's height is that of its first column.
    [[nodiscard]] Model::Configuration MakeConfiguration(const HeightMap& map, std::int32_t nOfTiles) const;

    // The steps, public because their arithmetic defines every layout.

    // Lays the map's cells whose level reaches each layer, with their mirrors, into `c`.
    static void MakePositionsFromMapNoises(Model::Configuration& c, const HeightMap& map, std::int32_t w, std::int32_t h);
    // Makes an odd count even by removing the highest centre-column position.
    static void AssertEvenNumberOfPositions(
        Model::Configuration& c, std::int32_t w, std::vector<Position>& descPositions);
    // Removes mirrored pairs (or two centre positions) from the top until the count is a
    // multiple of 4 and at most nOfTiles, or one position at most is left.
    static void AssertMultipleOf4NumberOfTiles(
        Model::Configuration& c, std::int32_t nOfTiles, std::int32_t w, std::vector<Position>& descPositions);

    static constexpr std::int32_t MapIndexToPositionI(std::int32_t x, std::int32_t w) { return x + w; }
    static constexpr std::int32_t MapIndexToSymmetryPositionI(std::int32_t x, std::int32_t w) { return w - x; }
    static constexpr bool IsCenterPosition(const Position& p, std::int32_t w) { return p.i == w; }
    // In wrapping 32-bit arithmetic, as the neighbour offsets, for any position a caller passes.
    static constexpr Position MakeSymmetryPosition(const Position& p, std::int32_t w)
    {
        return Position(static_cast<std::int32_t>(2U * static_cast<std::uint32_t>(w) - static_cast<std::uint32_t>(p.i)),
            p.j, p.k);
    }
};

} // namespace Korvanel::Games::Quillory::Model
