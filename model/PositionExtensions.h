#pragma once

#include "model/Position.h"

#include <cstdint>

namespace Korvanel::Games::Quillory::Model {

// The neighbours the board rules look at, as fixed offsets from a position (no board is
// consulted). Left/Right: tiles of the same layer against a side, level or half a tile
// forward or backward. Top: every tile of the next layer up that overlaps the footprint.
// Bottom: what can carry a tile. Intersection: same-layer tiles that would overlap it.
namespace PositionExtensions {

// `p` moved by the given steps. Coordinates may be any 32-bit integers, so the sums wrap
// around as 32-bit values (like the hash) instead of overflowing.
constexpr Position Offset(const Position& p, std::int32_t di, std::int32_t dj, std::int32_t dk)
{
    const auto add = [](std::int32_t a, std::int32_t b) {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
    };
    return { add(p.i, di), add(p.j, dj), add(p.k, dk) };
}

constexpr Position Left(const Position& p) { return Offset(p, -2, 0, 0); }
constexpr Position LeftForward(const Position& p) { return Offset(p, -2, 1, 0); }
constexpr Position LeftBackward(const Position& p) { return Offset(p, -2, -1, 0); }
constexpr Position Right(const Position& p) { return Offset(p, 2, 0, 0); }
constexpr Position RightForward(const Position& p) { return Offset(p, 2, 1, 0); }
constexpr Position RightBackward(const Position& p) { return Offset(p, 2, -1, 0); }
constexpr Position Top(const Position& p) { return Offset(p, 0, 0, 1); }
constexpr Position TopForward(const Position& p) { return Offset(p, 0, 1, 1); }
constexpr Position TopBackward(const Position& p) { return Offset(p, 0, -1, 1); }
constexpr Position TopLeft(const Position& p) { return Offset(p, -1, 0, 1); }
constexpr Position TopLeftForward(const Position& p) { return Offset(p, -1, 1, 1); }
constexpr Position TopLeftBackward(const Position& p) { return Offset(p, -1, -1, 1); }
constexpr Position TopRight(const Position& p) { return Offset(p, 1, 0, 1); }
constexpr Position TopRightForward(const Position& p) { return Offset(p, 1, 1, 1); }
constexpr Position TopRightBackward(const Position& p) { return Offset(p, 1, -1, 1); }
constexpr Position Bottom(const Position& p) { return Offset(p, 0, 0, -1); }
constexpr Position BottomLeft(const Position& p) { return Offset(p, -1, 0, -1); }
constexpr Position BottomRight(const Position& p) { return Offset(p, 1, 0, -1); }
constexpr Position BottomForward(const Position& p) { return Offset(p, 0, 1, -1); }
constexpr Position BottomBackward(const Position& p) { return Offset(p, 0, -1, -1); }
constexpr Position LeftIntersection(const Position& p) { return Offset(p, -1, 0, 0); }
constexpr Position RightIntersection(const Position& p) { return Offset(p, 1, 0, 0); }
constexpr Position ForwardIntersection(const Position& p) { return Offset(p, 0, 1, 0); }
constexpr Position BackwardIntersection(const Position& p) { return Offset(p, 0, -1, 0); }
constexpr Position DiagonalLeftForwardIntersection(const Position& p) { return Offset(p, -1, 1, 0); }
constexpr Position DiagonalLeftBackwardIntersection(const Position& p) { return Offset(p, -1, -1, 0); }
constexpr Position DiagonalRightForwardIntersection(const Position& p) { return Offset(p, 1, 1, 0); }
constexpr Position DiagonalRightBackwardIntersection(const Position& p) { return Offset(p, 1, -1, 0); }

} // namespace PositionExtensions

} // namespace Korvanel::Games::Quillory::Model
