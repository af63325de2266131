#pragma once

#include "model/Configuration.h"

#include <cstdint>
#include <string>

namespace Korvanel::Games::Quillory::Tools::Layout {

// How hard a level is for a careless player, measured over seeded trials: each deals the
// layout anew and plays it by taking one of the free pairs at random, all equally likely,
// until the board is empty or blocked.
struct LevelRating {
    int tiles = 0;
    int trials = 0;
    // Share of the plays that cleared the board.
    double cleared = 0;
    // Pairs of free tiles with one face to choose from, on average over every move made.
    double freePairsPerMove = 0;
    // Share of the tiles a play took before it stopped, on average.
    double tilesTaken = 0;
    // Share of the board's pairs a play took while the board could still be cleared, on
    // average: after that, every way on is lost.
    double pairsWhileClearable = 0;
    // Share of the deals the solver proved clearable.
    double clearableDeals = 0;
    // Solver answers left unknown within the node budget; each counts as still clearable.
    int unknown = 0;
};

class LevelRater {
public:
    // Trial t deals with seed firstDealSeed + t; the solver searches at most `nodes`
    // positions per question.
    [[nodiscard]] static LevelRating Rate(const Model::Configuration& layout, int trials, std::uint64_t firstDealSeed,
        std::uint64_t nodes);
    // "name: value" lines, or one JSON object, the shares with four decimals.
    [[nodiscard]] static std::string Print(const LevelRating& rating, bool json);
};

} // namespace Korvanel::Games::Quillory::Tools::Layout
