#pragma once

#include "model/Position.h"

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace Korvanel::Games::Quillory::Model {

// Answers "is this position present?" in constant time: a dense grid of counts over the
// box the positions span, grown when a position falls outside it. Counts, not flags,
// because a configuration may hold a position more than once. Positions so far away that
// the box would grow beyond reason are kept in a hash map instead, and move into the grid
// as soon as it grows over them, so that a look-up inside the box needs the grid alone.
class PositionIndex {
public:
    // Sizes the grid for all of `positions` at once (then adds nothing).
    void Reserve(const std::vector<Position>& positions);
    void Add(const Position& p);
    // Forgets one occurrence of `p`; nothing when it is absent.
    void Remove(const Position& p);
    void Clear();

    [[nodiscard]] bool Contains(const Position& p) const
    {
        const std::int64_t cell = CellOf(p);
        if (cell >= 0)
            return counts[static_cast<std::size_t>(cell)] != 0;
        return !farAway.empty() && farAway.contains(p);
    }

private:
    // A grid count at this value holds the rest of the position's count in `farAway`.
    static constexpr std::uint16_t FullCell = UINT16_MAX;

    // The cell of `p`, or -1 outside the box. The box's bounds may lie beyond the 32-bit
    // range, so they and every difference are 64-bit.
    [[nodiscard]] std::int64_t CellOf(const Position& p) const
    {
        // One unsigned compare per axis also rejects coordinates below the box.
        const auto di = static_cast<std::uint64_t>(std::int64_t { p.i } - minI);
        const auto dj = static_cast<std::uint64_t>(std::int64_t { p.j } - minJ);
        const auto dk = static_cast<std::uint64_t>(std::int64_t { p.k } - minK);
        if (di >= static_cast<std::uint64_t>(sizeI) || dj >= static_cast<std::uint64_t>(sizeJ)
            || dk >= static_cast<std::uint64_t>(sizeK))
            return -1;
        return static_cast<std::int64_t>((dk * static_cast<std::uint64_t>(sizeJ) + dj) * static_cast<std::uint64_t>(sizeI) + di);
    }

    // Grows the box to hold every position from `low` to `high` (corner to corner); false,
    // leaving it as it is, when that would make it unreasonably large.
    bool GrowToInclude(const Position& low, const Position& high);

    std::int64_t minI = 0, minJ = 0, minK = 0;
    std::int64_t sizeI = 0, sizeJ = 0, sizeK = 0;
    std::vector<std::uint16_t> counts;
    // Every position outside the box with its count, and the count beyond FullCell of any
    // position inside it whose cell is full.
    std::unordered_map<Position, std::size_t, PositionHash> farAway;
};

} // namespace Korvanel::Games::Quillory::Model
