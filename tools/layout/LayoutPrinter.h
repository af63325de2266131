#pragma once

#include "model/Arrangement.h"
#include "model/Configuration.h"
#include "model/PerlinNoise.h"

#include <string>

namespace Korvanel::Games::Quillory::Tools::Layout {

// The tool's outputs as text, built whole before anything is written.
class LayoutPrinter {
public:
    // One "i j k" per line in configuration order, or {"positions": [{"i", "j", "k"}...]}.
    [[nodiscard]] static std::string Positions(const Model::Configuration& layout, bool json);
    // One "i j k groupId subtileId" per tile in map order and a last "complete: ..." line,
    // or {"tiles": [...], "complete": ...}.
    [[nodiscard]] static std::string Tiles(const Model::Arrangement& board, bool json);
    // {"map": [[...], ...]} with each float written so that it reads back exactly.
    [[nodiscard]] static std::string Map(const Model::HeightMap& map);
};

} // namespace Korvanel::Games::Quillory::Tools::Layout
