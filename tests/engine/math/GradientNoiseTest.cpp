/*
 * Checks the noise function's range, its value on lattice points, its smoothness, its period and
 * its exact output. Sample is called as a static function of two coordinates, so the tests need no
 * setup and share no state. The first tests describe properties that any good implementation would
 * have, while the last one pins the precise bits of the results.
 */
#include "engine/math/GradientNoise.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

using Engine::GradientNoise;

namespace {

TEST(GradientNoiseTest, StaysInUnitRangeAndCoversMostOfIt)
{
    // The extremes start at the opposite ends of the range, so the first samples replace them.
    float lowest = 1.0F;
    float highest = 0.0F;
    double sum = 0;
    int count = 0;
    for (int y = -200; y < 200; ++y) {
        for (int x = -200; x < 200; ++x) {
            // The steps of 0.173 and 0.131 are not whole fractions of a unit, so the 160,000
            // samples fall at many different places within the lattice cells.
            const float value = GradientNoise::Sample(static_cast<float>(x) * 0.173F, static_cast<float>(y) * 0.131F);
            ASSERT_GE(value, 0.0F);
            ASSERT_LE(value, 1.0F);
            lowest = std::min(lowest, value);
            highest = std::max(highest, value);
            sum += value;
            ++count;
        }
    }
    EXPECT_LT(lowest, 0.15F);
    EXPECT_GT(highest, 0.85F);
    EXPECT_NEAR(sum / count, 0.5, 0.02);
}

TEST(GradientNoiseTest, IsOneHalfOnLatticePointsAndSmoothBetween)
{
    // Both coordinates are whole numbers here, so the result must be exactly one half, also for
    // negative and large values.
    for (const float x : { -3.0F, 0.0F, 1.0F, 97.0F, -100000.0F })
        EXPECT_EQ(GradientNoise::Sample(x, 5.0F), 0.5F) << x;
    // Neighbouring samples a thousandth apart differ by far less than the range.
    for (float x = -2.0F; x < 2.0F; x += 0.0625F) {
        const float a = GradientNoise::Sample(x, 0.3F);
        const float b = GradientNoise::Sample(x + 0.001F, 0.3F);
        EXPECT_LT(std::fabs(a - b), 0.01F) << x;
    }
}

TEST(GradientNoiseTest, RepeatsEvery256UnitsAndHandlesExtremeInput)
{
    // The shifts are one period in x and two in y. All four coordinates are exact as floats, so
    // the results can be compared for equality.
    EXPECT_EQ(GradientNoise::Sample(3.25F, -7.5F), GradientNoise::Sample(3.25F + 256.0F, -7.5F - 512.0F));
    for (const float huge : { 1e30F, -1e30F, std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest() }) {
        const float value = GradientNoise::Sample(huge, 0.5F);
        EXPECT_GE(value, 0.0F);
        EXPECT_LE(value, 1.0F);
    }
    // NaN and infinity have no place on the lattice; they give the middle value of one half and
    // not NaN.
    EXPECT_EQ(GradientNoise::Sample(std::numeric_limits<float>::quiet_NaN(), 1.0F), 0.5F);
    EXPECT_EQ(GradientNoise::Sample(1.0F, std::numeric_limits<float>::infinity()), 0.5F);
}

// The noise feeds every daily board: its bits are frozen. A mismatch means the arithmetic
// or the permutation changed, which would move players' boards.
TEST(GradientNoiseTest, BitsAreFrozen)
{
    std::uint64_t hash = 14695981039346656037ULL;
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            const float sx = static_cast<float>(x - 32) * 0.37F + 12.25F;
            // Near -100,000 neighbouring floats are 1/128 apart, so the coordinate itself is
            // rounded. The hash therefore also covers how the function treats coarse, large input.
            const float sy = static_cast<float>(y - 32) * 0.29F - 99987.48F;
            // Takes the raw bits of the float, so even a difference in the last place changes the
            // result. Multiplying after each XOR makes the hash depend on the order of the
            // samples, so the loops must keep theirs.
            hash ^= std::bit_cast<std::uint32_t>(GradientNoise::Sample(sx, sy));
            hash *= 1099511628211ULL;
        }
    }
    EXPECT_EQ(hash, 0xf1c6756904abcb08ULL) << std::hex << hash;
}

} // namespace
