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

struct Extent {
    std::int64_t low = 0;
    std::int64_t high = 0;

    [[nodiscard]] std::int64_t Size() const { return high - low + 1; }
    bool operator==(const Extent&) const = default;
};

// The cells of a box of these sizes, or MaxCells + 1 for any box larger than MaxCells. Each
// size is checked first so that the product cannot overflow.
std::int64_t CellsOf(const Extent& i, const Extent& j, const Extent& k)
{
    if (i.Size() > MaxCells || j.Size() > MaxCells || k.Size() > MaxCells)
        return MaxCells + 1;
    return i.Size() * j.Size() * k.Size();
}

// `now` widened to `wanted`.
Extent Union(const Extent& now, const Extent& wanted)
{
    return { std::min(now.low, wanted.low), std::max(now.high, wanted.high) };
}

// `grown` (which holds `now`) widened by half of `now` on each side it grew, so that a box
// grown step by step regrows a logarithmic number of times only.
Extent Ahead(const Extent& now, const Extent& grown)
{
    const std::int64_t step = now.Size() / 2;
    return { grown.low < now.low ? grown.low - step : grown.low, grown.high > now.high ? grown.high + step : grown.high };
}
} // namespace

void PositionIndex::Reserve(const std::vector<Position>& positions)
{
    if (positions.empty())
        return;
    Position low = positions.front(), high = positions.front();
    for (const auto& p : positions) {
        low = Position(std::min(low.i, p.i), std::min(low.j, p.j), std::min(low.k, p.k));
        high = Position(std::max(high.i, p.i), std::max(high.j, p.j), std::max(high.k, p.k));
    }
    // Positions too far apart for one box leave the rest to the far-away table.
    if (!GrowToInclude(low, high))
        GrowToInclude(low, low);
}

void PositionIndex::Add(const Position& p)
{
    std::int64_t cell = CellOf(p);
    if (cell < 0 && GrowToInclude(p, p))
        cell = CellOf(p);
    if (cell >= 0 && counts[static_cast<std::size_t>(cell)] != FullCell) {
        ++counts[static_cast<std::size_t>(cell)];
        return;
    }
    ++farAway[p];
}

void PositionIndex::Remove(const Position& p)
{
    const std::int64_t cell = CellOf(p);
    if (cell >= 0 && counts[static_cast<std::size_t>(cell)] != FullCell) {
        if (counts[static_cast<std::size_t>(cell)] != 0)
            --counts[static_cast<std::size_t>(cell)];
        return;
    }
    const auto it = farAway.find(p);
    if (it != farAway.end()) {
        if (--it->second == 0)
            farAway.erase(it);
        return;
    }
    // A full cell with nothing beyond it.
    if (cell >= 0)
        --counts[static_cast<std::size_t>(cell)];
}

void PositionIndex::Clear()
{
    std::fill(counts.begin(), counts.end(), std::uint16_t { 0 });
    farAway.clear();
}

bool PositionIndex::GrowToInclude(const Position& low, const Position& high)
{
    const Extent wantedI { std::int64_t { low.i } - PlanarSlack, std::int64_t { high.i } + PlanarSlack };
    const Extent wantedJ { std::int64_t { low.j } - PlanarSlack, std::int64_t { high.j } + PlanarSlack };
    const Extent wantedK { std::int64_t { low.k } - LayerSlack, std::int64_t { high.k } + LayerSlack };
    Extent i = wantedI, j = wantedJ, k = wantedK;
    if (!counts.empty()) {
        const Extent nowI { minI, minI + sizeI - 1 }, nowJ { minJ, minJ + sizeJ - 1 }, nowK { minK, minK + sizeK - 1 };
        i = Union(nowI, wantedI);
        j = Union(nowJ, wantedJ);
        k = Union(nowK, wantedK);
        if (i == nowI && j == nowJ && k == nowK)
            return true;
        const Extent aheadI = Ahead(nowI, i), aheadJ = Ahead(nowJ, j), aheadK = Ahead(nowK, k);
        if (CellsOf(aheadI, aheadJ, aheadK) <= MaxCells) {
            i = aheadI;
            j = aheadJ;
            k = aheadK;
        }
    }
    if (CellsOf(i, j, k) > MaxCells)
        return false;

    std::vector<std::uint16_t> grown(static_cast<std::size_t>(CellsOf(i, j, k)), 0);
    for (std::int64_t z = 0; z < sizeK; ++z) {
        for (std::int64_t y = 0; y < sizeJ; ++y) {
            const auto from = counts.begin() + static_cast<std::ptrdiff_t>((z * sizeJ + y) * sizeI);
            const auto to = ((z + minK - k.low) * j.Size() + (y + minJ - j.low)) * i.Size() + (minI - i.low);
            std::copy(from, from + static_cast<std::ptrdiff_t>(sizeI), grown.begin() + static_cast<std::ptrdiff_t>(to));
        }
    }
    counts = std::move(grown);
    minI = i.low;
    minJ = j.low;
    minK = k.low;
    sizeI = i.Size();
    sizeJ = j.Size();
    sizeK = k.Size();

    // What the box now covers moves out of the far-away table into its (new, so empty) cell.
    for (auto it = farAway.begin(); it != farAway.end();) {
        const std::int64_t cell = CellOf(it->first);
        if (cell < 0 || counts[static_cast<std::size_t>(cell)] == FullCell) {
            ++it;
            continue;
        }
        const std::size_t moved = std::min<std::size_t>(it->second, FullCell);
        counts[static_cast<std::size_t>(cell)] = static_cast<std::uint16_t>(moved);
        if (it->second == moved) {
            it = farAway.erase(it);
        } else {
            it->second -= moved;
            ++it;
        }
    }
    return true;
}

} // namespace Korvanel::Games::Quillory::Model
