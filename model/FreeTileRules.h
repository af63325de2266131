#pragma once

#include "model/Position.h"
#include "model/PositionExtensions.h"

namespace Korvanel::Games::Quillory::Model::FreeTileRules {

// The board rules as membership tests of a position's neighbours, over anything with
// `Contains(Position)`: a Configuration's index, or the dealer's working set.

template <typename Board>
bool IsLeftFree(const Board& b, const Position& p)
{
    using namespace PositionExtensions;
    return !b.Contains(Left(p)) && !b.Contains(LeftForward(p)) && !b.Contains(LeftBackward(p));
}

template <typename Board>
bool IsRightFree(const Board& b, const Position& p)
{
    using namespace PositionExtensions;
    return !b.Contains(Right(p)) && !b.Contains(RightForward(p)) && !b.Contains(RightBackward(p));
}

template <typename Board>
bool IsTopFree(const Board& b, const Position& p)
{
    using namespace PositionExtensions;
    return !b.Contains(Top(p)) && !b.Contains(TopForward(p)) && !b.Contains(TopBackward(p));
}

template <typename Board>
bool IsTopLeftFree(const Board& b, const Position& p)
{
    using namespace PositionExtensions;
    return !b.Contains(TopLeft(p)) && !b.Contains(TopLeftForward(p)) && !b.Contains(TopLeftBackward(p));
}

template <typename Board>
bool IsTopRightFree(const Board& b, const Position& p)
{
    using namespace PositionExtensions;
    return !b.Contains(TopRight(p)) && !b.Contains(TopRightForward(p)) && !b.Contains(TopRightBackward(p));
}

// Nothing of the layer directly above overlaps it; higher layers are not looked at.
template <typename Board>
bool IsVisible(const Board& b, const Position& p)
{
    return IsTopFree(b, p) && IsTopLeftFree(b, p) && IsTopRightFree(b, p);
}

// A tile may be taken: visible, and open on the left or on the right. Tiles forward or
// backward, and half-overlapping tiles of the same layer, never block it.
template <typename Board>
bool IsAvailable(const Board& b, const Position& p)
{
    return (IsLeftFree(b, p) || IsRightFree(b, p)) && IsVisible(b, p);
}

// A new tile could be laid at `p`: nothing of its layer overlaps it, and it is carried
// by the ground, a tile right under it, or two half-shifted tiles under it.
template <typename Board>
bool IsPlaceable(const Board& b, const Position& p)
{
    using namespace PositionExtensions;
    const bool overlaps = b.Contains(LeftIntersection(p)) || b.Contains(RightIntersection(p))
        || b.Contains(ForwardIntersection(p)) || b.Contains(BackwardIntersection(p))
        || b.Contains(DiagonalLeftForwardIntersection(p)) || b.Contains(DiagonalLeftBackwardIntersection(p))
        || b.Contains(DiagonalRightForwardIntersection(p)) || b.Contains(DiagonalRightBackwardIntersection(p));
    if (overlaps)
        return false;
    return p.k <= 0 || b.Contains(Bottom(p)) || (b.Contains(BottomLeft(p)) && b.Contains(BottomRight(p)))
        || (b.Contains(BottomForward(p)) && b.Contains(BottomBackward(p)));
}

} // namespace Korvanel::Games::Quillory::Model::FreeTileRules
