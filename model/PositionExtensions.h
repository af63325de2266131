#pragma once

#include "model/Position.h"

namespace Korvanel::Games::Quillory::Model {

// The neighbours the board rules look at, as fixed offsets from a position (no board is
// consulted). Left/Right: tiles of the same layer against a side, level or half a tile
// forward or backward. Top: every tile of the next layer up that overlaps the footprint.
// Bottom: what can carry a tile. Intersection: same-layer tiles that would overlap it.
namespace PositionExtensions {

constexpr Position Left(const Position& p) { return { p.i - 2, p.j, p.k }; }
constexpr Position LeftForward(const Position& p) { return { p.i - 2, p.j + 1, p.k }; }
constexpr Position LeftBackward(const Position& p) { return { p.i - 2, p.j - 1, p.k }; }
constexpr Position Right(const Position& p) { return { p.i + 2, p.j, p.k }; }
constexpr Position RightForward(const Position& p) { return { p.i + 2, p.j + 1, p.k }; }
constexpr Position RightBackward(const Position& p) { return { p.i + 2, p.j - 1, p.k }; }
constexpr Position Top(const Position& p) { return { p.i, p.j, p.k + 1 }; }
constexpr Position TopForward(const Position& p) { return { p.i, p.j + 1, p.k + 1 }; }
constexpr Position TopBackward(const Position& p) { return { p.i, p.j - 1, p.k + 1 }; }
constexpr Position TopLeft(const Position& p) { return { p.i - 1, p.j, p.k + 1 }; }
constexpr Position TopLeftForward(const Position& p) { return { p.i - 1, p.j + 1, p.k + 1 }; }
constexpr Position TopLeftBackward(const Position& p) { return { p.i - 1, p.j - 1, p.k + 1 }; }
constexpr Position TopRight(const Position& p) { return { p.i + 1, p.j, p.k + 1 }; }
constexpr Position TopRightForward(const Position& p) { return { p.i + 1, p.j + 1, p.k + 1 }; }
constexpr Position TopRightBackward(const Position& p) { return { p.i + 1, p.j - 1, p.k + 1 }; }
constexpr Position Bottom(const Position& p) { return { p.i, p.j, p.k - 1 }; }
constexpr Position BottomLeft(const Position& p) { return { p.i - 1, p.j, p.k - 1 }; }
constexpr Position BottomRight(const Position& p) { return { p.i + 1, p.j, p.k - 1 }; }
constexpr Position BottomForward(const Position& p) { return { p.i, p.j + 1, p.k - 1 }; }
constexpr Position BottomBackward(const Position& p) { return { p.i, p.j - 1, p.k - 1 }; }
constexpr Position LeftIntersection(const Position& p) { return { p.i - 1, p.j, p.k }; }
constexpr Position RightIntersection(const Position& p) { return { p.i + 1, p.j, p.k }; }
constexpr Position ForwardIntersection(const Position& p) { return { p.i, p.j + 1, p.k }; }
constexpr Position BackwardIntersection(const Position& p) { return { p.i, p.j - 1, p.k }; }
constexpr Position DiagonalLeftForwardIntersection(const Position& p) { return { p.i - 1, p.j + 1, p.k }; }
constexpr Position DiagonalLeftBackwardIntersection(const Position& p) { return { p.i - 1, p.j - 1, p.k }; }
constexpr Position DiagonalRightForwardIntersection(const Position& p) { return { p.i + 1, p.j + 1, p.k }; }
constexpr Position DiagonalRightBackwardIntersection(const Position& p) { return { p.i + 1, p.j - 1, p.k }; }

} // namespace PositionExtensions

} // namespace Korvanel::Games::Quillory::Model
