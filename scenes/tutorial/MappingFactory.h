#pragma once

#include "model/Arrangement.h"

namespace Korvanel::Games::Quillory::UseCases::Tutorial::Impl {

// The tutorial's three fixed boards. Each call makes new pieces of new faces, in the order
// the board's positions are listed; every face equals the tile set's face of its name.
// All three are small enough that no order of legal matches can block them.
class MappingFactory {
public:
    // One row of six: only the two ends are free at first, the middle pairs open in turn.
    static Model::TileMapping SameTiles();
    // Two rows of four with a row of four above them, each upper tile straddling two rows.
    static Model::TileMapping ExtraLayers();
    // Two rows of five under a pyramid of three layers, each layer half a tile in.
    static Model::TileMapping SlightlyHard();
};

} // namespace Korvanel::Games::Quillory::UseCases::Tutorial::Impl
