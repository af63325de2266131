/*
 * Feeds the stored noise settings to the layout generator and passes the result to the displayer
 * found in the scene. The setters store values unchecked and GenerateBoard uses them as they are,
 * so OnValidate has to run between a change and the next generation.
 */
#include "tools/preview/ConfigurationGenerator.h"

#include "engine/core/Scene.h"
#include "tools/preview/ConfigurationDisplayer.h"

#include <algorithm>

namespace Korvanel::Games::Quillory::Tools::Preview {

void ConfigurationGenerator::OnValidate()
{
    width = std::max(width, 1);
    height = std::max(height, 1);
    lacunarity = std::max(lacunarity, 1.0F);
    octaves = std::max(octaves, 0);
    // 30 leaves a remainder of 2 and becomes 32, while 36 stays.
    if (numberOfTiles % 4 != 0)
        numberOfTiles = FallbackNumberOfTiles;
}

int ConfigurationGenerator::GenerateBoard()
{
    const Model::Configuration configuration = Model::PerlinNoiseConfigurationGenerator().Configuration(
        seed, numberOfTiles, width, height, noiseScale, octaves, persistance, lacunarity, offset);
    auto* displayer = Engine::Scene::FindObjectOfType<ConfigurationDisplayer>();
    if (displayer == nullptr)
        return 0;
    // Drawing only adds objects, so the previous layout must go first.
    displayer->Clear();
    displayer->Draw3D(configuration);
    displayer->Draw2D(configuration);
    return configuration.Size();
}

} // namespace Korvanel::Games::Quillory::Tools::Preview
