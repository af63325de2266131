/*
 * Checks PositionIndex against a plain vector that is scanned for each question. Random clusters
 * supply candidate positions, and the same adds and removes go to both boards, with membership
 * compared after every step and the free tile rules at the end of each round. Each round's
 * generator draws follow from one fixed seed, so inserting or reordering a draw changes all later
 * rounds. A second test counts many copies of two positions.
 */
#include "model/PositionIndex.h"

#include "base/Random.h"
#include "model/FreeTileRules.h"
#include "model/PositionExtensions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

using namespace Korvanel::Games::Quillory::Model;

namespace {

// The obvious board: a list, scanned.
struct ListBoard {
    std::vector<Position> positions;

    [[nodiscard]] bool Contains(const Position& p) const
    {
        return std::find(positions.begin(), positions.end(), p) != positions.end();
    }
    // Drops one copy only and ignores a position that is absent, so the list acts as a multiset:
    // after two adds and one remove, Contains is still true.
    void Remove(const Position& p)
    {
        const auto it = std::find(positions.begin(), positions.end(), p);
        if (it != positions.end())
            positions.erase(it);
    }
};

// A few positions close together: near the origin; or away from it along one axis, at
// about the distance to which the grid can just (or just not) grow, spread out along that
// axis; or anywhere, the ends of the 32-bit range included.
std::vector<Position> Cluster(Base::Random& random, bool first)
{
    const auto anywhere = [&random] {
        switch (random.Next(0, 3)) {
        case 0:
            return INT32_MIN + random.Next(0, 3);
        case 1:
            return INT32_MAX - random.Next(0, 3);
        default:
            return static_cast<std::int32_t>(random.NextUInt32());
        }
    };
    std::int32_t centre[3] = { random.Next(-20, 21), random.Next(-20, 21), random.Next(-10, 11) };
    std::int32_t spread[3] = { 3, 3, 2 };
    const std::int32_t kind = first ? 0 : random.Next(0, 3);
    if (kind == 1) {
        const std::int32_t axis = random.Next(0, 3);
        // With a spread of 40 around this centre, one cluster can hold positions on both sides of
        // a growth limit. The third axis has its own, shorter range.
        centre[axis] += (random.Next(0, 2) == 0 ? -1 : 1) * (axis == 2 ? random.Next(1900, 3700) : random.Next(5000, 12400));
        spread[axis] = 40;
    } else if (kind == 2) {
        for (std::int32_t& c : centre)
            c = anywhere();
    }
    std::vector<Position> cluster;
    const std::int32_t size = random.Next(1, kind == 1 ? 30 : 10);
    for (std::int32_t n = 0; n < size; ++n) {
        // The centre may lie at an end of the 32-bit range, where plain signed addition would
        // overflow, so the shift goes through Offset.
        cluster.push_back(PositionExtensions::Offset(Position(centre[0], centre[1], centre[2]),
            random.Next(-spread[0], spread[0] + 1), random.Next(-spread[1], spread[1] + 1),
            random.Next(-spread[2], spread[2] + 1)));
    }
    return cluster;
}

TEST(PositionIndex, MembershipMatchesAListScanOverFarApartClusters)
{
    Base::Random random(20261223);
    for (int round = 0; round < 500; ++round) {
        // A few clusters of positions close together, their centres far apart.
        std::vector<Position> candidates;
        const std::int32_t clusters = random.Next(2, 6);
        for (std::int32_t c = 0; c < clusters; ++c) {
            // The first cluster stays near the origin, so every round mixes near positions with
            // those of the other clusters.
            const std::vector<Position> cluster = Cluster(random, c == 0);
            candidates.insert(candidates.end(), cluster.begin(), cluster.end());
        }
        PositionIndex index;
        ListBoard list;
        // Some rounds reserve for two candidates only, so later adds also bring positions the
        // reservation was not told about.
        if (random.Next(0, 4) == 0) {
            list.positions = { candidates.front(), candidates.back() };
            index.Reserve(list.positions);
            for (const Position& p : list.positions)
                index.Add(p);
        }
        for (int step = 0; step < 60; ++step) {
            const Position p = candidates[random.NextUInt32(static_cast<std::uint32_t>(candidates.size()))];
            if (random.Next(0, 3) == 0) {
                // The candidate may not be on the board at this point; the index must then leave
                // everything as it was, as the list does.
                index.Remove(p);
                list.Remove(p);
            } else {
                index.Add(p);
                list.positions.push_back(p);
            }
            // Asking about all candidates, not just p, shows at once when a change to one position
            // disturbs another.
            for (const Position& q : candidates)
                ASSERT_EQ(index.Contains(q), list.Contains(q)) << "round " << round << ", step " << step << ", " << q.ToString();
        }
        for (const Position& q : candidates) {
            EXPECT_EQ(FreeTileRules::IsAvailable(index, q), FreeTileRules::IsAvailable(list, q)) << q.ToString();
            EXPECT_EQ(FreeTileRules::IsPlaceable(index, q), FreeTileRules::IsPlaceable(list, q)) << q.ToString();
        }
        index.Clear();
        for (const Position& q : candidates)
            ASSERT_FALSE(index.Contains(q)) << q.ToString();
    }
}

TEST(PositionIndex, CountsEveryCopyOfAPosition)
{
    // More copies than a grid cell counts, in the grid and beyond it; the far one is later
    // grown over.
    constexpr int copies = 70000;
    // 70000 copies exceed 65535, so a count held in 16 bits alone would wrap to 4464 and lose the
    // position too early.
    const Position near(0, 0, 0), far(0, 0, 3624);
    PositionIndex index;
    for (int n = 0; n < copies; ++n) {
        index.Add(near);
        index.Add(far);
    }
    index.Add(Position(0, 0, 3623));
    for (const Position& p : { near, far }) {
        // Starting at 1 makes 69999 removals and leaves exactly one copy, so the next removal must
        // be the one that ends membership.
        for (int n = 1; n < copies; ++n)
            index.Remove(p);
        EXPECT_TRUE(index.Contains(p)) << p.ToString();
        index.Remove(p);
        EXPECT_FALSE(index.Contains(p)) << p.ToString();
    }
    // Emptying the far position must not take its neighbour one layer below with it.
    EXPECT_TRUE(index.Contains(Position(0, 0, 3623)));
}

} // namespace
