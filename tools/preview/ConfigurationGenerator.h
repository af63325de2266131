#pragma once

#include "engine/core/Component.h"
#include "model/PerlinNoise.h"
#include "model/PerlinNoiseConfigurationGenerator.h"

#include <cstdint>

namespace Korvanel::Games::Quillory::Tools::Preview {

// The previewer's noise settings. After every change OnValidate puts them back in range,
// and GenerateBoard grows the layout and hands it to the scene's displayer.
class ConfigurationGenerator : public Engine::Component {
public:
    // A tile count that cannot be dealt in pairs of pairs falls back to this.
    static constexpr std::int32_t FallbackNumberOfTiles = 32;

    [[nodiscard]] std::int32_t Seed() const { return seed; }
    void SetSeed(std::int32_t value) { seed = value; }
    [[nodiscard]] std::int32_t NumberOfTiles() const { return numberOfTiles; }
    void SetNumberOfTiles(std::int32_t value) { numberOfTiles = value; }
    [[nodiscard]] std::int32_t Width() const { return width; }
    void SetWidth(std::int32_t value) { width = value; }
    [[nodiscard]] std::int32_t Height() const { return height; }
    void SetHeight(std::int32_t value) { height = value; }
    [[nodiscard]] float NoiseScale() const { return noiseScale; }
    void SetNoiseScale(float value) { noiseScale = value; }
    [[nodiscard]] std::int32_t Octaves() const { return octaves; }
    void SetOctaves(std::int32_t value) { octaves = value; }
    [[nodiscard]] float Persistance() const { return persistance; }
    void SetPersistance(float value) { persistance = value; }
    [[nodiscard]] float Lacunarity() const { return lacunarity; }
    void SetLacunarity(float value) { lacunarity = value; }
    [[nodiscard]] Model::PerlinNoise::Offset Offset() const { return offset; }
    void SetOffset(Model::PerlinNoise::Offset value) { offset = value; }
    // Kept for whoever edits the settings; the previewer redraws on every change anyway.
    [[nodiscard]] bool AutoUpdate() const { return autoUpdate; }
    void SetAutoUpdate(bool value) { autoUpdate = value; }

    // Width, height and lacunarity at least 1, octaves at least 0, and a tile count that is
    // not a multiple of 4 becomes FallbackNumberOfTiles.
    void OnValidate();
    // Grows the layout from the settings and has the scene's displayer draw it afresh in
    // both views; returns the number of tiles laid (0 without a displayer).
    int GenerateBoard();

private:
    std::int32_t seed = 1;
    std::int32_t numberOfTiles = 144;
    std::int32_t width = 12;
    std::int32_t height = 8;
    float noiseScale = Model::PerlinNoiseConfigurationGenerator::scale;
    std::int32_t octaves = Model::PerlinNoiseConfigurationGenerator::octaves;
    float persistance = Model::PerlinNoiseConfigurationGenerator::persistance;
    float lacunarity = Model::PerlinNoiseConfigurationGenerator::lacunarity;
    Model::PerlinNoise::Offset offset = Model::PerlinNoiseConfigurationGenerator::offset;
    bool autoUpdate = true;
};

} // namespace Korvanel::Games::Quillory::Tools::Preview
