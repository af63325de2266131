#include "model/PerlinNoiseConfigurationGenerator.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>

namespace Korvanel::Games::Quillory::Model {

namespace {

// Whether a cell's height reaches `level`: floor(cell x 10) >= level, compared in float so
// that any value a caller's map holds (huge, negative, NaN) is safe; for the map's [0, 1]
// it is the same as comparing the integer level 0 to 10.
bool ReachesLevel(float cell, std::int32_t level)
{
    const float scaled = cell * 10.0F;
    return std::floor(scaled) >= static_cast<float>(level);
}

void RemoveFirst(std::vector<Position>& list, const Position& p)
{
    const auto it = std::find(list.begin(), list.end(), p);
    if (it != list.end())
        list.erase(it);
}

// The first centre-column entry of `list`, removed from it.
std::optional<Position> TakeFirstCenter(std::vector<Position>& list, std::int32_t w)
{
    const auto it = std::find_if(list.begin(), list.end(),
        [w](const Position& p) { return PerlinNoiseConfigurationGenerator::IsCenterPosition(p, w); });
    if (it == list.end())
        return std::nullopt;
    const Position found = *it;
    list.erase(it);
    return found;
}

} // namespace

Model::Configuration PerlinNoiseConfigurationGenerator::Configuration(
    std::int32_t seed, std::int32_t numberOfTiles, std::int32_t width, std::int32_t height) const
{
    return Configuration(seed, numberOfTiles, width, height, scale, octaves, persistance, lacunarity, offset);
}

Model::Configuration PerlinNoiseConfigurationGenerator::Configuration(std::int32_t seed, std::int32_t numberOfTiles,
    std::int32_t width, std::int32_t height, float noiseScale, std::int32_t noiseOctaves, float noisePersistance,
    float noiseLacunarity, PerlinNoise::Offset noiseOffset) const
{
    // Rows of the map fall on every half-tile step of j, so a board `height` tiles deep needs
    // 2 x height - 1 of them.
    const std::int32_t mapHeight = height < 1 ? 0 : 2 * height - 1;
    const HeightMap map = PerlinNoise::Map(
        width, mapHeight, seed, noiseScale, noiseOctaves, noisePersistance, noiseLacunarity, noiseOffset);
    return MakeConfiguration(map, numberOfTiles);
}

Model::Configuration PerlinNoiseConfigurationGenerator::MakeConfiguration(
    const HeightMap& map, std::int32_t nOfTiles) const
{
    const auto w = static_cast<std::int32_t>(map.size());
    const auto h = map.empty() ? 0 : static_cast<std::int32_t>(map.front().size());
    Model::Configuration c;
    MakePositionsFromMapNoises(c, map, w, h);

    std::vector<Position> desc = c.Positions();
    std::stable_sort(desc.begin(), desc.end(), [](const Position& a, const Position& b) { return a.k > b.k; });

    AssertEvenNumberOfPositions(c, w, desc);
    AssertMultipleOf4NumberOfTiles(c, nOfTiles, w, desc);
    return c;
}

void PerlinNoiseConfigurationGenerator::MakePositionsFromMapNoises(
    Model::Configuration& c, const HeightMap& map, std::int32_t w, std::int32_t h)
{
    for (std::int32_t level = MIN_THRESHOLD; level < MAX_THRESHOLD; ++level) {
        const std::int32_t k = level - MIN_THRESHOLD;
        for (std::int32_t y = 0; y < h; ++y) {
            for (std::int32_t x = 0; x < w; ++x) {
                const std::vector<float>& column = map[static_cast<std::size_t>(x)];
                // A ragged map's missing cells make no tiles.
                if (static_cast<std::size_t>(y) >= column.size())
                    continue;
                const Position p(MapIndexToPositionI(x, w), y, k);
                if (!ReachesLevel(column[static_cast<std::size_t>(y)], level) || !c.IsPlaceable(p))
                    continue;
                c.Add(p);
                // The mirror overlaps nothing the original does not, so it is not checked.
                if (x != 0)
                    c.Add(Position(MapIndexToSymmetryPositionI(x, w), y, k));
            }
        }
    }
}

void PerlinNoiseConfigurationGenerator::AssertEvenNumberOfPositions(
    Model::Configuration& c, std::int32_t w, std::vector<Position>& descPositions)
{
    if (c.Size() % 2 == 0)
        return;
    // Off-centre positions come in mirrored pairs, so an odd count has a centre position.
    if (const auto center = TakeFirstCenter(descPositions, w))
        c.Remove(*center);
}

void PerlinNoiseConfigurationGenerator::AssertMultipleOf4NumberOfTiles(
    Model::Configuration& c, std::int32_t nOfTiles, std::int32_t w, std::vector<Position>& descPositions)
{
    while (c.Size() > 1 && (c.Size() % 4 != 0 || c.Size() > nOfTiles) && !descPositions.empty()) {
        const Position p = descPositions.front();
        descPositions.erase(descPositions.begin());
        c.Remove(p);

        if (IsCenterPosition(p, w)) {
            if (const auto partner = TakeFirstCenter(descPositions, w))
                c.Remove(*partner);
        } else {
            const Position partner = MakeSymmetryPosition(p, w);
            RemoveFirst(descPositions, partner);
            c.Remove(partner);
        }
    }
}

} // namespace Korvanel::Games::Quillory::Model
