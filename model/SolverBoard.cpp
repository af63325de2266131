/*
 * Turns the board into flat arrays of numbers, so that the solver can ask about neighbours without
 * looking up positions. One pass numbers the tiles and faces; later steps look up each tile's
 * neighbours, reverse those lists to tell which tiles it blocks, and gather what lies beneath it.
 * The order matters, since later steps read lists that earlier ones have closed. Lists of varying
 * length share one array, with a start for each list and one more start at the end.
 */
#include "model/SolverBoard.h"

#include "model/PositionExtensions.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <unordered_map>

namespace Korvanel::Games::Quillory::Model {

namespace {

using Lookup = std::unordered_map<Position, std::int32_t, PositionHash>;

// Appends the tiles found at `places` to `items`, closing one tile's list.
template <std::size_t N>
void AddList(std::vector<std::int32_t>& start, std::vector<std::int32_t>& items, const Lookup& lookup,
    const std::array<Position, N>& places)
{
    // The start is recorded before the search, so a tile with no neighbours still gets an entry
    // and its slice is empty.
    start.push_back(static_cast<std::int32_t>(items.size()));
    for (const Position& p : places) {
        // An unoccupied place has no entry in the lookup and adds nothing.
        if (const auto found = lookup.find(p); found != lookup.end())
            items.push_back(found->second);
    }
}

} // namespace

SolverBoard::SolverBoard(const Arrangement& board)
{
    namespace PE = PositionExtensions;
    const auto count = board.Mapping().size();
    positions.reserve(count);
    faces.reserve(count);
    Lookup lookup;
    lookup.reserve(count);
    std::unordered_map<Type, std::int32_t, TypeHash> faceIds;
    for (const auto& [position, tile] : board.Mapping()) {
        // The number is the size before the push, so it equals the tile's index in positions and
        // faces.
        lookup.emplace(position, static_cast<std::int32_t>(positions.size()));
        positions.push_back(position);
        // A face seen before keeps its first number: tiles showing A, B, A get faces 0, 1, 0.
        const auto [found, added] = faceIds.emplace(tile->Type(), static_cast<std::int32_t>(faceTypes.size()));
        if (added)
            faceTypes.push_back(tile->Type());
        faces.push_back(found->second);
    }

    // Tiles of each face, in map order.
    std::vector<std::vector<std::int32_t>> byFace(faceTypes.size());
    for (std::size_t t = 0; t < positions.size(); ++t)
        byFace[Index(faces[t])].push_back(static_cast<std::int32_t>(t));
    for (const auto& list : byFace) {
        faceTiles.start.push_back(static_cast<std::int32_t>(faceTiles.items.size()));
        faceTiles.items.insert(faceTiles.items.end(), list.begin(), list.end());
    }
    // The closing start lets the last face be sliced like the others: faces with 4 and 2 tiles
    // give starts 0, 4, 6.
    faceTiles.start.push_back(static_cast<std::int32_t>(faceTiles.items.size()));

    for (const Position& p : positions) {
        AddList(above.start, above.items, lookup,
            std::array { PE::Top(p), PE::TopForward(p), PE::TopBackward(p), PE::TopLeft(p), PE::TopLeftForward(p), PE::TopLeftBackward(p),
                PE::TopRight(p), PE::TopRightForward(p), PE::TopRightBackward(p) });
        AddList(left.start, left.items, lookup, std::array { PE::Left(p), PE::LeftForward(p), PE::LeftBackward(p) });
        AddList(right.start, right.items, lookup, std::array { PE::Right(p), PE::RightForward(p), PE::RightBackward(p) });
    }
    // These lists must be closed before the loop below calls Above, Left and Right, which read the
    // start after the tile's own.
    for (Lists* lists : { &above, &left, &right })
        lists->start.push_back(static_cast<std::int32_t>(lists->items.size()));

    // Who each tile blocks: the three lists turned around.
    std::vector<std::vector<Blocked>> blocked(positions.size());
    for (std::size_t t = 0; t < positions.size(); ++t) {
        const auto tile = static_cast<int>(t);
        blockers.start.push_back(static_cast<std::int32_t>(blockers.items.size()));
        const std::array<std::pair<Side, std::span<const std::int32_t>>, 3> sides {
            { { Side::Above, Above(tile) }, { Side::Left, Left(tile) }, { Side::Right, Right(tile) } }
        };
        for (const auto& [side, list] : sides) {
            for (const std::int32_t by : list) {
                // The side is where `by` stands as seen from t, not the reverse.
                blocked[Index(by)].push_back(Blocked { static_cast<std::int32_t>(t), side });
                blockers.items.push_back(by);
            }
        }
    }
    blockers.start.push_back(static_cast<std::int32_t>(blockers.items.size()));
    for (const auto& list : blocked) {
        blocksStart.push_back(static_cast<std::int32_t>(blocks.size()));
        blocks.insert(blocks.end(), list.begin(), list.end());
    }
    blocksStart.push_back(static_cast<std::int32_t>(blocks.size()));

    // What each tile lies on, through any number of layers: lower layers first, so that
    // every tile directly underneath is complete before it is used.
    words = static_cast<int>((positions.size() + 63) / 64);
    // One row of bits per tile, rounded up to whole words: 65 tiles need 2 words each, 130 in all.
    under.assign(positions.size() * static_cast<std::size_t>(words), 0);
    std::vector<std::int32_t> byLayer(positions.size());
    std::iota(byLayer.begin(), byLayer.end(), 0);
    std::stable_sort(byLayer.begin(), byLayer.end(),
        [this](std::int32_t a, std::int32_t b) { return positions[Index(a)].k < positions[Index(b)].k; });
    for (const std::int32_t t : byLayer) {
        std::uint64_t* set = &under[Index(t) * static_cast<std::size_t>(words)];
        // An entry marked Above means that t lies on b.tile, so these are the tiles directly
        // underneath; side neighbours do not count.
        for (const Blocked& b : Blocks(t)) {
            if (b.side != Side::Above)
                continue;
            set[Index(b.tile) / 64] |= std::uint64_t { 1 } << (Index(b.tile) % 64);
            // With tile 2 on 1 and 1 on 0, row 1 already holds 0, so row 2 becomes 1 and 0.
            const std::uint64_t* below = Under(b.tile);
            for (int w = 0; w < words; ++w)
                set[w] |= below[w];
        }
    }
}

std::span<const std::int32_t> SolverBoard::TilesOf(int face) const { return Slice(faceTiles, face); }

std::span<const SolverBoard::Blocked> SolverBoard::Blocks(int tile) const
{
    const auto from = Index(blocksStart[Index(tile)]);
    const auto to = Index(blocksStart[Index(tile) + 1]);
    return { blocks.data() + from, to - from };
}

std::span<const std::int32_t> SolverBoard::Slice(const Lists& lists, int tile)
{
    const auto from = Index(lists.start[Index(tile)]);
    const auto to = Index(lists.start[Index(tile) + 1]);
    return { lists.items.data() + from, to - from };
}

} // namespace Korvanel::Games::Quillory::Model
