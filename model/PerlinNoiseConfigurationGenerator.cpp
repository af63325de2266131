#include "model/PerlinNoiseConfigurationGenerator.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Korvanel::Games::Quillory::Model {

namespace {

// Whether a cell's height reaches `level`: floor(cell x 10) >= level, compared in float so
// that any value a caller's map holds (huge, negative, NaN) is safe; for the map's [0, 1]
// it is the same as comparing the integer level 0 to 10.
bool ReachesLevel(float cell, std::int32_t level)
{
    const float scaled = cell * 10.0F;
    return std::floor(scaled) >= static_cast<float>(level);
}

// The bits of a position spread over a whole word (SplitMix64's finaliser), so that the low
// bits a table looks at depend on every coordinate.
std::uint64_t Spread(const Position& p)
{
    std::uint64_t x = (std::uint64_t { static_cast<std::uint32_t>(p.i) } << 32 | static_cast<std::uint32_t>(p.j))
        ^ (std::uint64_t { static_cast<std::uint32_t>(p.k) } * 0x9e3779b97f4a7c15ULL);
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
    return x ^ (x >> 31);
}

// A list whose entries are taken out one at a time, each time the first remaining entry or
// the first remaining one equal to a position, as erasing from the list itself would; but
// the entries are only marked, so that each removal costs amortised constant time instead
// of a scan and a shift. Remaining() gives what is left, in order.
class MarkedList {
public:
    explicit MarkedList(const std::vector<Position>& entries)
        : entries(entries)
        , removed(entries.size(), false)
        , nextEqual(entries.size(), None)
    {
        // Entries are numbered in 32 bits, like a configuration's size.
        if (entries.size() >= None)
            throw std::length_error("cannot trim a list of " + std::to_string(entries.size()) + " positions");
        // At most half full, so that every probe ends soon at a free slot.
        std::size_t capacity = 4;
        while (capacity < 2 * entries.size())
            capacity *= 2;
        slots.resize(capacity);
        mask = capacity - 1;
        // Each position's entries are chained in list order.
        for (auto n = static_cast<std::uint32_t>(entries.size()); n-- > 0;) {
            Slot& slot = slots[SlotOf(entries[n])];
            nextEqual[n] = slot.head;
            slot.head = slot.first = n;
        }
    }

    [[nodiscard]] std::size_t RemainingSize() const { return entries.size() - removedCount; }
    [[nodiscard]] bool IsRemoved(std::size_t n) const { return removed[n]; }

    void Remove(std::size_t n)
    {
        removed[n] = true;
        ++removedCount;
    }

    // Removes the first remaining entry; never asked of an empty list.
    Position TakeFront()
    {
        while (removed[front])
            ++front;
        Remove(front);
        return entries[front];
    }

    // Removes the first remaining entry equal to `p`; false when there is none.
    bool RemoveFirst(const Position& p)
    {
        Slot& slot = slots[SlotOf(p)];
        if (slot.head == None)
            return false;
        // Entries removed by other means are skipped once and dropped from the chain.
        std::uint32_t n = slot.first;
        while (n != None && removed[n])
            n = nextEqual[n];
        if (n == None) {
            slot.first = None;
            return false;
        }
        Remove(n);
        slot.first = nextEqual[n];
        return true;
    }

    [[nodiscard]] std::vector<Position> Remaining() const
    {
        std::vector<Position> kept;
        kept.reserve(RemainingSize());
        for (std::size_t n = 0; n < entries.size(); ++n) {
            if (!removed[n])
                kept.push_back(entries[n]);
        }
        return kept;
    }

private:
    static constexpr std::uint32_t None = UINT32_MAX;

    // One per distinct position: its first entry, which names the position, and its first
    // entry not yet known to be removed. A free slot has no first entry.
    struct Slot {
        std::uint32_t head = None;
        std::uint32_t first = None;
    };

    // The slot of `p`, or the free slot where it would go (open addressing, linear probing).
    [[nodiscard]] std::size_t SlotOf(const Position& p) const
    {
        std::size_t s = static_cast<std::size_t>(Spread(p)) & mask;
        while (slots[s].head != None && entries[slots[s].head] != p)
            s = (s + 1) & mask;
        return s;
    }

    const std::vector<Position>& entries;
    std::vector<bool> removed;
    std::size_t removedCount = 0;
    std::size_t front = 0;
    // For each entry, the next one equal to it.
    std::vector<std::uint32_t> nextEqual;
    std::vector<Slot> slots;
    std::size_t mask = 0;
};

// The first centre-column entry of `list`, removed from it.
std::optional<Position> TakeFirstCenter(std::vector<Position>& list, std::int32_t w)
{
    const auto it = std::find_if(list.begin(), list.end(),
        [w](const Position& p) { return PerlinNoiseConfigurationGenerator::IsCenterPosition(p, w); });
    if (it == list.end())
        return std::nullopt;
    const Position found = *it;
    list.erase(it);
    return found;
}

} // namespace

Model::Configuration PerlinNoiseConfigurationGenerator::Configuration(
    std::int32_t seed, std::int32_t numberOfTiles, std::int32_t width, std::int32_t height) const
{
    return Configuration(seed, numberOfTiles, width, height, scale, octaves, persistance, lacunarity, offset);
}

Model::Configuration PerlinNoiseConfigurationGenerator::Configuration(std::int32_t seed, std::int32_t numberOfTiles,
    std::int32_t width, std::int32_t height, float noiseScale, std::int32_t noiseOctaves, float noisePersistance,
    float noiseLacunarity, PerlinNoise::Offset noiseOffset) const
{
    // Rows of the map fall on every half-tile step of j, so a board `height` tiles deep needs
    // 2 x height - 1 of them.
    const std::int32_t mapHeight = height < 1 ? 0 : 2 * height - 1;
    const HeightMap map = PerlinNoise::Map(
        width, mapHeight, seed, noiseScale, noiseOctaves, noisePersistance, noiseLacunarity, noiseOffset);
    return MakeConfiguration(map, numberOfTiles);
}

Model::Configuration PerlinNoiseConfigurationGenerator::MakeConfiguration(
    const HeightMap& map, std::int32_t nOfTiles) const
{
    const auto w = static_cast<std::int32_t>(map.size());
    const auto h = map.empty() ? 0 : static_cast<std::int32_t>(map.front().size());
    Model::Configuration c;
    MakePositionsFromMapNoises(c, map, w, h);

    std::vector<Position> desc = c.Positions();
    std::stable_sort(desc.begin(), desc.end(), [](const Position& a, const Position& b) { return a.k > b.k; });

    AssertEvenNumberOfPositions(c, w, desc);
    AssertMultipleOf4NumberOfTiles(c, nOfTiles, w, desc);
    return c;
}

void PerlinNoiseConfigurationGenerator::MakePositionsFromMapNoises(
    Model::Configuration& c, const HeightMap& map, std::int32_t w, std::int32_t h)
{
    for (std::int32_t level = MIN_THRESHOLD; level < MAX_THRESHOLD; ++level) {
        const std::int32_t k = level - MIN_THRESHOLD;
        for (std::int32_t y = 0; y < h; ++y) {
            for (std::int32_t x = 0; x < w; ++x) {
                const std::vector<float>& column = map[static_cast<std::size_t>(x)];
                // A ragged map's missing cells make no tiles.
                if (static_cast<std::size_t>(y) >= column.size())
                    continue;
                const Position p(MapIndexToPositionI(x, w), y, k);
                if (!ReachesLevel(column[static_cast<std::size_t>(y)], level) || !c.IsPlaceable(p))
                    continue;
                c.Add(p);
                // The mirror overlaps nothing the original does not, so it is not checked.
                if (x != 0)
                    c.Add(Position(MapIndexToSymmetryPositionI(x, w), y, k));
            }
        }
    }
}

void PerlinNoiseConfigurationGenerator::AssertEvenNumberOfPositions(
    Model::Configuration& c, std::int32_t w, std::vector<Position>& descPositions)
{
    if (c.Size() % 2 == 0)
        return;
    // Off-centre positions come in mirrored pairs, so an odd count has a centre position.
    if (const auto center = TakeFirstCenter(descPositions, w))
        c.Remove(*center);
}

void PerlinNoiseConfigurationGenerator::AssertMultipleOf4NumberOfTiles(
    Model::Configuration& c, std::int32_t nOfTiles, std::int32_t w, std::vector<Position>& descPositions)
{
    // Both lists lose entries from anywhere, up to all of them, so removals are marked and
    // the lists rebuilt once at the end; erasing each from the lists is quadratic on the
    // large maps of the layout tool.
    MarkedList list(c.PositionList());
    MarkedList desc(descPositions);
    // The centre entries of `desc` in its order; those before `nextCentre` are all removed.
    std::vector<std::size_t> centres;
    for (std::size_t n = 0; n < descPositions.size(); ++n) {
        if (IsCenterPosition(descPositions[n], w))
            centres.push_back(n);
    }
    std::size_t nextCentre = 0;
    const auto takeFirstCentre = [&]() -> std::optional<Position> {
        while (nextCentre < centres.size() && desc.IsRemoved(centres[nextCentre]))
            ++nextCentre;
        if (nextCentre == centres.size())
            return std::nullopt;
        const std::size_t n = centres[nextCentre++];
        desc.Remove(n);
        return descPositions[n];
    };

    const auto tooMany = [&] {
        const auto size = static_cast<std::int64_t>(list.RemainingSize());
        return size > 1 && (size % 4 != 0 || size > nOfTiles);
    };
    while (tooMany() && desc.RemainingSize() != 0) {
        const Position p = desc.TakeFront();
        list.RemoveFirst(p);

        if (IsCenterPosition(p, w)) {
            if (const auto partner = takeFirstCentre())
                list.RemoveFirst(*partner);
        } else {
            const Position partner = MakeSymmetryPosition(p, w);
            desc.RemoveFirst(partner);
            list.RemoveFirst(partner);
        }
    }

    if (desc.RemainingSize() != descPositions.size())
        descPositions = desc.Remaining();
    if (list.RemainingSize() != static_cast<std::size_t>(c.Size()))
        c = Model::Configuration(list.Remaining());
}

} // namespace Korvanel::Games::Quillory::Model
