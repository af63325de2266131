/*
 * Pins down Position as a plain value and the neighbour functions that shift it. The first test
 * covers equality, text and the hash, which is recomputed independently by a small lambda. The
 * second runs a table of function pointers from one position, then checks negative results and
 * wrapping at the ends of the 32-bit range.
 */
#include "model/Position.h"
#include "model/PositionExtensions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

using namespace Korvanel::Games::Quillory::Model;
using namespace Korvanel::Games::Quillory::Model::PositionExtensions;

TEST(Position, IsAValueWithTextAndFnvHash)
{
    std::vector<Position> list { Position(1, 1, 0), Position(3, 5, 1) };
    const auto it = std::find(list.begin(), list.end(), Position(3, 5, 1));
    ASSERT_NE(it, list.end());
    // Erasing from a vector needs Position to be assignable, so const members would stop this from
    // compiling.
    list.erase(it);
    EXPECT_EQ(list.size(), 1U);
    EXPECT_NE(Position(3, 5, 1), Position(3, 5, 2));

    EXPECT_EQ(Position(-1, 0, 2).ToString(), "(-1,0,2)");
    EXPECT_EQ(Position(21, 4, 0).ToString(), "(21,4,0)");

    // ((2166136261 * 16777619) ^ i ...) in wrapping 32-bit arithmetic.
    const auto fnv = [](std::int32_t i, std::int32_t j, std::int32_t k) {
        std::uint32_t h = 2166136261U;
        // Multiplying before the xor makes the order of i, j and k matter. A negative value enters
        // as its unsigned bit pattern, so -3 becomes 0xFFFFFFFD.
        for (const std::int32_t v : { i, j, k })
            h = (h * 16777619U) ^ static_cast<std::uint32_t>(v);
        return static_cast<std::int32_t>(h);
    };
    EXPECT_EQ(Position(0, 0, 0).GetHashCode(), fnv(0, 0, 0));
    EXPECT_EQ(Position(4, -3, 6).GetHashCode(), fnv(4, -3, 6));
    // A literal result guards against the lambda and the code changing in the same wrong way.
    EXPECT_EQ(Position(0, 0, 0).GetHashCode(), static_cast<std::int32_t>(0x4ab0f7b7U));
}

TEST(Position, NeighbourOffsets)
{
    struct Case {
        Position (*neighbour)(const Position&);
        Position expected;
    };
    // Starting at 4 keeps every expected coordinate but k clear of zero. Left and Right move i by
    // 2, while the intersections and the diagonal steps up or down move it by 1.
    const Position p(4, 4, 0);
    const Case cases[] = {
        { Left, { 2, 4, 0 } }, { LeftForward, { 2, 5, 0 } }, { LeftBackward, { 2, 3, 0 } },
        { Right, { 6, 4, 0 } }, { RightForward, { 6, 5, 0 } }, { RightBackward, { 6, 3, 0 } },
        { Top, { 4, 4, 1 } }, { TopForward, { 4, 5, 1 } }, { TopBackward, { 4, 3, 1 } },
        { TopLeft, { 3, 4, 1 } }, { TopLeftForward, { 3, 5, 1 } }, { TopLeftBackward, { 3, 3, 1 } },
        { TopRight, { 5, 4, 1 } }, { TopRightForward, { 5, 5, 1 } }, { TopRightBackward, { 5, 3, 1 } },
        { Bottom, { 4, 4, -1 } }, { BottomLeft, { 3, 4, -1 } }, { BottomRight, { 5, 4, -1 } },
        { BottomForward, { 4, 5, -1 } }, { BottomBackward, { 4, 3, -1 } },
        { LeftIntersection, { 3, 4, 0 } }, { RightIntersection, { 5, 4, 0 } },
        { ForwardIntersection, { 4, 5, 0 } }, { BackwardIntersection, { 4, 3, 0 } },
        { DiagonalLeftForwardIntersection, { 3, 5, 0 } }, { DiagonalLeftBackwardIntersection, { 3, 3, 0 } },
        { DiagonalRightForwardIntersection, { 5, 5, 0 } }, { DiagonalRightBackwardIntersection, { 5, 3, 0 } },
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.neighbour(p), c.expected) << c.expected.ToString();
    EXPECT_EQ(Left(Position(0, 0, 0)), Position(-2, 0, 0));

    // Any 32-bit coordinates are positions: at the ends of the range the offsets wrap
    // around instead of overflowing.
    constexpr std::int32_t max = INT32_MAX, min = INT32_MIN;
    // Each axis wraps by itself: i goes from max by 2 to min + 1, j from max by 1 to min, and k is
    // not moved.
    EXPECT_EQ(RightForward(Position(max, max, max)), Position(min + 1, min, max));
    EXPECT_EQ(TopLeftBackward(Position(min, min, max)), Position(max, max, min));
    EXPECT_EQ(BottomBackward(Position(0, min, min)), Position(0, max, max));
}
