#pragma once

#include <cstdint>
#include <vector>

namespace Korvanel::Games::Quillory::Model {

// A height map indexed [x][y]: one column per x over the map's width, each holding the
// values of that column over its height.
using HeightMap = std::vector<std::vector<float>>;

// Fractal noise read as a height map: several octaves of the engine's gradient noise, at
// rising frequency and falling amplitude, each shifted by an offset drawn from the seed, then
// normalised to [0, 1]. Every step is single precision in a fixed order, so a seed gives the
// same map on every device.
class PerlinNoise {
public:
    struct Offset {
        float x = 0;
        float y = 0;
    };

    // The normalised map of mapWidth by mapHeight cells (none when either is below 1). A
    // scale of 0 or less is taken as 0.0001.
    [[nodiscard]] static HeightMap Map(std::int32_t mapWidth, std::int32_t mapHeight, std::int32_t seed, float scale,
        std::int32_t octaves, float persistance, float lacunarity, Offset offset);
};

} // namespace Korvanel::Games::Quillory::Model
