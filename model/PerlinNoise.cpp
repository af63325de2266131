/*
 * Builds the height map in two passes over the cells. The first sums the octaves' noise for each
 * cell and stores the raw sum while tracking the running extremes. The second rescales those sums,
 * so no cell is final until the whole map has been sampled. The octave offsets are drawn
 * beforehand and shared by all cells, so the number of draws does not depend on the map's size.
 */
#include "model/PerlinNoise.h"

#include "base/Random.h"
#include "engine/math/GradientNoise.h"

#include <cstddef>
#include <limits>

namespace Korvanel::Games::Quillory::Model {

namespace {

constexpr float SmallestScale = 0.0001F;
constexpr std::int32_t OffsetRange = 100000;

} // namespace

HeightMap PerlinNoise::Map(std::int32_t mapWidth, std::int32_t mapHeight, std::int32_t seed, float scale,
    std::int32_t octaves, float persistance, float lacunarity, Offset offset)
{
    if (mapWidth < 1 || mapHeight < 1)
        return {};
    const auto width = static_cast<std::size_t>(mapWidth);
    const auto height = static_cast<std::size_t>(mapHeight);
    HeightMap map(width, std::vector<float>(height, 0.0F));

    // The seed's 32 bits, as an unsigned value, seed the generator; x is drawn before y.
    Base::Random random(static_cast<std::uint32_t>(seed));
    std::vector<Offset> octaveOffsets;
    // Two draws per octave, in sequence, so a higher octave count leaves the earlier offsets
    // unchanged. With no octaves every sum is 0 and the map is flat.
    for (std::int32_t o = 0; o < octaves; ++o) {
        const std::int32_t drawnX = random.Next(-OffsetRange, OffsetRange);
        const std::int32_t drawnY = random.Next(-OffsetRange, OffsetRange);
        octaveOffsets.push_back({ static_cast<float>(drawnX) + offset.x, static_cast<float>(drawnY) + offset.y });
    }

    if (scale <= 0.0F)
        scale = SmallestScale;

    float maxHeight = std::numeric_limits<float>::lowest();
    float minHeight = std::numeric_limits<float>::max();
    // Sampling is measured from the map's middle, so a change of scale zooms about the centre.
    const float halfWidth = static_cast<float>(mapWidth) * 0.5F;
    const float halfHeight = static_cast<float>(mapHeight) * 0.5F;

    // The extremes depend on the visiting order, so swapping these loops can change the map.
    for (std::size_t y = 0; y < height; ++y) {
        for (std::size_t x = 0; x < width; ++x) {
            float amplitude = 1.0F;
            float frequency = 1.0F;
            float noiseHeight = 0.0F;
            for (const Offset& octaveOffset : octaveOffsets) {
                // For x = 0, width 8, scale 9.25 and frequency 2: -4, then about -0.43, then
                // -0.86, then the offset is added.
                float sampleX = static_cast<float>(x) - halfWidth;
                sampleX = sampleX / scale;
                sampleX = sampleX * frequency;
                sampleX = sampleX + octaveOffset.x;
                float sampleY = static_cast<float>(y) - halfHeight;
                sampleY = sampleY / scale;
                sampleY = sampleY * frequency;
                sampleY = sampleY + octaveOffset.y;

                float signedNoise = Engine::GradientNoise::Sample(sampleX, sampleY) * 2.0F;
                signedNoise = signedNoise - 1.0F;
                signedNoise = signedNoise * amplitude;
                noiseHeight = noiseHeight + signedNoise;

                amplitude = amplitude * persistance;
                frequency = frequency * lacunarity;
            }

            // A value that raises the maximum is not compared with the minimum: the first
            // cell only sets the maximum. Boards depend on this order.
            if (noiseHeight > maxHeight)
                maxHeight = noiseHeight;
            else if (noiseHeight < minHeight)
                minHeight = noiseHeight;
            map[x][y] = noiseHeight;
        }
    }

    for (auto& column : map) {
        for (float& cell : column) {
            // A flat map would otherwise divide zero by zero.
            if (minHeight == maxHeight) {
                cell = 0.0F;
                continue;
            }
            float t = cell - minHeight;
            const float range = maxHeight - minHeight;
            t = t / range;
            // A cell that only raised the maximum can lie below the minimum: sums 0.2, 0.5, 0.3
            // give the range 0.3 to 0.5, so 0.2 becomes -0.5 and is clamped to 0.
            if (t < 0.0F)
                t = 0.0F;
            else if (t > 1.0F)
                t = 1.0F;
            cell = t;
        }
    }
    return map;
}

} // namespace Korvanel::Games::Quillory::Model
