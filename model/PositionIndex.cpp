#include "model/PositionIndex.h"

#include <algorithm>

namespace Korvanel::Games::Quillory::Model {

namespace {
// Slack added on each side when the box grows, so that a board built position by
// position (as the layout generator does) regrows only a few times.
constexpr std::int64_t PlanarSlack = 8;
constexpr std::int64_t LayerSlack = 2;
// Far beyond any board (at most 168 tiles), small enough to allocate without thought.
constexpr std::int64_t MaxCells = std::int64_t { 1 } << 20;
} // namespace

void PositionIndex::Reserve(const std::vector<Position>& positions)
{
    if (positions.empty())
        return;
    // Growing to the two opposite corners of the box sizes the grid in at most two steps.
    Position low = positions.front(), high = positions.front();
    for (const auto& p : positions) {
        low = Position(std::min(low.i, p.i), std::min(low.j, p.j), std::min(low.k, p.k));
        high = Position(std::max(high.i, p.i), std::max(high.j, p.j), std::max(high.k, p.k));
    }
    if (CellOf(low) < 0)
        GrowToInclude(low);
    if (CellOf(high) < 0)
        GrowToInclude(high);
}

void PositionIndex::Add(const Position& p)
{
    if (CellOf(p) < 0 && !GrowToInclude(p)) {
        auto& count = farAway[p];
        if (count != UINT16_MAX)
            ++count;
        return;
    }
    auto& count = counts[static_cast<std::size_t>(CellOf(p))];
    if (count != UINT16_MAX)
        ++count;
}

void PositionIndex::Remove(const Position& p)
{
    const std::int64_t cell = CellOf(p);
    if (cell >= 0) {
        if (counts[static_cast<std::size_t>(cell)] != 0)
            --counts[static_cast<std::size_t>(cell)];
        return;
    }
    const auto it = farAway.find(p);
    if (it != farAway.end() && --it->second == 0)
        farAway.erase(it);
}

void PositionIndex::Clear()
{
    std::fill(counts.begin(), counts.end(), std::uint16_t { 0 });
    farAway.clear();
}

bool PositionIndex::GrowToInclude(const Position& p)
{
    const bool empty = counts.empty();
    const std::int64_t loI = empty ? p.i - PlanarSlack : std::min<std::int64_t>(minI, p.i - PlanarSlack);
    const std::int64_t loJ = empty ? p.j - PlanarSlack : std::min<std::int64_t>(minJ, p.j - PlanarSlack);
    const std::int64_t loK = empty ? p.k - LayerSlack : std::min<std::int64_t>(minK, p.k - LayerSlack);
    const std::int64_t hiI = empty ? p.i + PlanarSlack : std::max<std::int64_t>(minI + sizeI - 1, p.i + PlanarSlack);
    const std::int64_t hiJ = empty ? p.j + PlanarSlack : std::max<std::int64_t>(minJ + sizeJ - 1, p.j + PlanarSlack);
    const std::int64_t hiK = empty ? p.k + LayerSlack : std::max<std::int64_t>(minK + sizeK - 1, p.k + LayerSlack);

    const std::int64_t spanI = hiI - loI + 1, spanJ = hiJ - loJ + 1, spanK = hiK - loK + 1;
    // Each span is checked first so that the product cannot overflow.
    if (spanI > MaxCells || spanJ > MaxCells || spanK > MaxCells || spanI * spanJ * spanK > MaxCells)
        return false;

    PositionIndex grown;
    grown.minI = loI;
    grown.minJ = loJ;
    grown.minK = loK;
    grown.sizeI = spanI;
    grown.sizeJ = spanJ;
    grown.sizeK = spanK;
    grown.counts.assign(static_cast<std::size_t>(grown.sizeI * grown.sizeJ * grown.sizeK), 0);
    for (std::int64_t k = 0; k < sizeK; ++k) {
        for (std::int64_t j = 0; j < sizeJ; ++j) {
            for (std::int64_t i = 0; i < sizeI; ++i) {
                const auto from = static_cast<std::size_t>((k * sizeJ + j) * sizeI + i);
                const auto to = static_cast<std::size_t>(
                    ((k + minK - loK) * grown.sizeJ + (j + minJ - loJ)) * grown.sizeI + (i + minI - loI));
                grown.counts[to] = counts[from];
            }
        }
    }
    grown.farAway = std::move(farAway);
    *this = std::move(grown);
    return true;
}

} // namespace Korvanel::Games::Quillory::Model
