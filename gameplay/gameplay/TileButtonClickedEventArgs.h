#pragma once

#include "base/EventArgs.h"
#include "model/Tile.h"

#include <utility>

namespace Korvanel::Games::Quillory::UseCases::Gameplay::API {

// The model tile whose picture was clicked.
struct TileButtonClickedEventArgs : ::Base::EventArgs {
    explicit TileButtonClickedEventArgs(Model::TilePtr tile)
        : Tile(std::move(tile))
    {
    }

    Model::TilePtr Tile;
};

} // namespace Korvanel::Games::Quillory::UseCases::Gameplay::API
