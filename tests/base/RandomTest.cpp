/*
 * Checks a seeded generator against a published sequence, then the limits of its range methods,
 * and finally how seeding affects the draws.
 */
#include "base/Random.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

using Base::Random;

TEST(Random, MatchesTheReferencePcg32Sequence)
{
    // The reference implementation's demo: seed 42, stream 54.
    Random random(42U, 54U);
    const std::array<std::uint32_t, 6> expected { 0xa15c02b7U, 0x7b47f409U, 0xba1d3330U, 0x83d2f293U, 0xbfa4784bU, 0xcbed606eU };
    for (const std::uint32_t value : expected)
        EXPECT_EQ(random.NextUInt32(), value);
}

TEST(Random, RangesStayInsideTheirBoundsAndReachBothEnds)
{
    struct Case {
        std::int32_t min, max;
    };
    // The upper bound is excluded, so { -3, -1 } yields -3 and -2. The last case is wider than a
    // signed 32-bit number can hold.
    for (const Case c : { Case { 0, 1 }, Case { 0, 7 }, Case { -100000, 100000 }, Case { -3, -1 },
             Case { INT32_MIN, INT32_MAX } }) {
        Random random(7U);
        bool sawMin = false, sawLast = false;
        for (int n = 0; n < 20000; ++n) {
            const std::int32_t v = random.Next(c.min, c.max);
            ASSERT_GE(v, c.min);
            ASSERT_LT(v, c.max);
            sawMin |= v == c.min;
            sawLast |= v == c.max - 1;
        }
        // Widened before subtracting, since the full range would overflow 32 bits. Only widths up
        // to 10 are sure enough to show both ends in 20000 draws.
        if (static_cast<std::int64_t>(c.max) - c.min <= 10) {
            EXPECT_TRUE(sawMin && sawLast) << c.min << ".." << c.max;
        }
    }
    Random random(1U);
    EXPECT_EQ(random.Next(5, 5), 5);
    // An empty or reversed range returns its lower bound instead of failing.
    EXPECT_EQ(random.Next(5, 2), 5);
    EXPECT_EQ(random.NextUInt32(0U), 0U);
    for (int n = 0; n < 1000; ++n)
        ASSERT_GE(random.Next(), 0);
}

TEST(Random, SameSeedSameDrawsAndUnpredictableGeneratorsDiffer)
{
    Random a(2026U), b(2026U);
    for (int n = 0; n < 100; ++n)
        ASSERT_EQ(a.Next(0, 1000), b.Next(0, 1000));
    Random c = Random::Unpredictable(), d = Random::Unpredictable();
    int same = 0;
    for (int n = 0; n < 8; ++n)
        same += c.NextUInt32() == d.NextUInt32() ? 1 : 0;
    // Single draws may match by chance, so only eight matches in a row count as a failure.
    EXPECT_LT(same, 8);
}
