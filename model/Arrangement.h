#pragma once

#include "base/OrderedMap.h"
#include "base/Random.h"
#include "model/Configuration.h"
#include "model/Match.h"
#include "model/Tile.h"

#include <functional>
#include <vector>

namespace Korvanel::Games::Quillory::Model {

// Where each piece lies, in the order the positions were first filled.
using TileMapping = Base::OrderedMap<Position, TilePtr, PositionHash>;

// Makes the generator a deal or a hint draws from. The game's makes an unpredictably
// seeded one each time; tests pass a seeded one.
using RandomFactory = std::function<Base::Random()>;

// A board in play: which piece lies where, the pairs taken off (for undo), and the
// questions asked of the whole board. It also deals a bare layout.
class Arrangement {
public:
    // A layout without faces, to be dealt by Shuffle.
    explicit Arrangement(Configuration configuration, RandomFactory random = Unpredictable);
    // A ready board; the configuration is made from the map's keys in the map's order.
    explicit Arrangement(TileMapping mapping, RandomFactory random = Unpredictable);
    Arrangement(Configuration configuration, TileMapping mapping, RandomFactory random = Unpredictable);

    // Deals the layout by playing it backwards: pairs of positions free at the same time
    // are drawn until none is left, and each pair gets one face. Called once, right after
    // the layout-only constructor. Throws InvalidOperationException for a layout that
    // cannot be given whole pairs (an odd count, or more than 168 positions).
    void Shuffle();

    // Takes the pair off and remembers it for undo. Both positions must be on the board.
    void Match(const MatchPtr& match);
    // Puts the latest pair back with new pieces; nullptr when nothing was taken.
    MatchPtr Undo();
    // Two free pieces of one face found by a random scan; nullptr when there are none.
    MatchPtr Hint() const;

    [[nodiscard]] const TileMapping& Mapping() const { return mapping; }
    [[nodiscard]] const std::vector<TilePtr>& Tiles() const { return tiles; }
    [[nodiscard]] const Configuration& CurrentConfiguration() const { return configuration; }
    [[nodiscard]] bool IsEmpty() const { return tiles.empty(); }
    [[nodiscard]] bool IsUndoAvailable() const { return !matches.empty(); }
    // No two free pieces show the same face (so also when fewer than two are free).
    [[nodiscard]] bool IsBlocked() const;

    // Whether every draw of the deal found its second position, which guarantees that the
    // pairs taken in the dealt order clear the board. True until Shuffle ran.
    [[nodiscard]] bool WasDealtComplete() const { return dealtComplete; }

    static Base::Random Unpredictable() { return Base::Random::Unpredictable(); }

private:
    Configuration configuration;
    std::vector<TilePtr> tiles;
    TileMapping mapping;
    std::vector<MatchPtr> matches;
    RandomFactory random;
    bool dealtComplete = true;
};

} // namespace Korvanel::Games::Quillory::Model
