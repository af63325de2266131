#pragma once

#include "model/Type.h"

#include <memory>

namespace Korvanel::Games::Quillory::Model {

// One physical piece showing a face. Pieces have identity: they are held by shared
// pointer and compared by address, so two pieces of one face are still two pieces.
class Tile {
public:
    explicit Tile(Model::Type type)
        : type(std::move(type))
    {
    }

    [[nodiscard]] const Model::Type& Type() const { return type; }

private:
    Model::Type type;
};

using TilePtr = std::shared_ptr<Tile>;

} // namespace Korvanel::Games::Quillory::Model
