#pragma once

#include "model/Arrangement.h"
#include "model/Position.h"
#include "model/Type.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace Korvanel::Games::Quillory::Model {

// The fixed facts of one board as the solver sees them: the tiles as dense numbers in the
// board's map order, their faces as dense numbers, which tiles can block each one, and
// which tiles each one lies on, directly or through others. Made once from a snapshot of
// the board; keeps no reference to it.
class SolverBoard {
public:
    // The sides from which one tile can block another.
    enum class Side : std::uint8_t { Above, Left, Right };

    // A tile that has this one among its blockers, and on which side.
    struct Blocked {
        std::int32_t tile;
        Side side;
    };

    explicit SolverBoard(const Arrangement& board);

    [[nodiscard]] int TileCount() const { return static_cast<int>(positions.size()); }
    [[nodiscard]] int FaceCount() const { return static_cast<int>(faceTypes.size()); }
    [[nodiscard]] const Position& PositionOf(int tile) const { return positions[Index(tile)]; }
    [[nodiscard]] int FaceOf(int tile) const { return faces[Index(tile)]; }
    [[nodiscard]] const Type& FaceType(int face) const { return faceTypes[Index(face)]; }
    // The tiles showing `face`, in map order.
    [[nodiscard]] std::span<const std::int32_t> TilesOf(int face) const;

    // The tiles lying on `tile` in the layer directly above, and the tiles against its
    // left and its right side: what the free-tile rule looks at.
    [[nodiscard]] std::span<const std::int32_t> Above(int tile) const { return Slice(above, tile); }
    [[nodiscard]] std::span<const std::int32_t> Left(int tile) const { return Slice(left, tile); }
    [[nodiscard]] std::span<const std::int32_t> Right(int tile) const { return Slice(right, tile); }
    // Every tile for which `tile` is one of those.
    [[nodiscard]] std::span<const Blocked> Blocks(int tile) const;
    // All of Above, Left and Right of `tile` in one list.
    [[nodiscard]] std::span<const std::int32_t> Blockers(int tile) const { return Slice(blockers, tile); }

    // Sets of tiles are bit sets of this many 64-bit words.
    [[nodiscard]] int Words() const { return words; }
    // The tiles `tile` lies on, directly or through tiles in between: while it is on the
    // board, none of them can be taken, since every tile between stays covered too.
    [[nodiscard]] const std::uint64_t* Under(int tile) const { return &under[Index(tile) * static_cast<std::size_t>(words)]; }

private:
    // One list per tile, kept in one array with each tile's start.
    struct Lists {
        std::vector<std::int32_t> start;
        std::vector<std::int32_t> items;
    };

    static std::size_t Index(int n) { return static_cast<std::size_t>(n); }
    static std::span<const std::int32_t> Slice(const Lists& lists, int tile);

    std::vector<Position> positions;
    std::vector<std::int32_t> faces;
    std::vector<Type> faceTypes;
    Lists faceTiles;
    Lists above;
    Lists left;
    Lists right;
    Lists blockers;
    std::vector<std::int32_t> blocksStart;
    std::vector<Blocked> blocks;
    int words = 0;
    std::vector<std::uint64_t> under;
};

} // namespace Korvanel::Games::Quillory::Model
