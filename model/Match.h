#pragma once

#include "model/Position.h"
#include "model/Type.h"

#include <memory>

namespace Korvanel::Games::Quillory::Model {

// One pair taken together. Matches are passed by reference and compared by identity:
// every hint and every match is a new object.
class Match {
public:
    Match(Position p1, Position p2, Model::Type type)
        : p1(p1)
        , p2(p2)
        , type(std::move(type))
    {
    }

    [[nodiscard]] const Position& P1() const { return p1; }
    [[nodiscard]] const Position& P2() const { return p2; }
    [[nodiscard]] const Model::Type& Type() const { return type; }

private:
    Position p1;
    Position p2;
    Model::Type type;
};

using MatchPtr = std::shared_ptr<Match>;

} // namespace Korvanel::Games::Quillory::Model
