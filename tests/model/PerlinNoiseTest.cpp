#include "model/PerlinNoise.h"
#include "model/PerlinNoiseConfigurationGenerator.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

using namespace Korvanel::Games::Quillory::Model;

namespace {

using Generator = PerlinNoiseConfigurationGenerator;

HeightMap LevelMap(std::int32_t seed, std::int32_t width, std::int32_t height, float scale = Generator::scale,
    std::int32_t octaves = Generator::octaves)
{
    return PerlinNoise::Map(
        width, height, seed, scale, octaves, Generator::persistance, Generator::lacunarity, Generator::offset);
}

TEST(PerlinNoiseTest, MapIsWidthColumnsOfHeightValuesSpanningZeroToOne)
{
    const HeightMap map = LevelMap(83670, 11, 13);
    ASSERT_EQ(map.size(), 11U);
    float lowest = 1.0F;
    float highest = 0.0F;
    for (const auto& column : map) {
        ASSERT_EQ(column.size(), 13U);
        for (const float cell : column) {
            lowest = std::min(lowest, cell);
            highest = std::max(highest, cell);
        }
    }
    EXPECT_EQ(lowest, 0.0F);
    EXPECT_EQ(highest, 1.0F);
    EXPECT_TRUE(LevelMap(1, 0, 5).empty());
    EXPECT_TRUE(LevelMap(1, 5, 0).empty());
}

TEST(PerlinNoiseTest, SameSeedSameMapOtherSeedOtherMap)
{
    EXPECT_EQ(LevelMap(12, 7, 7), LevelMap(12, 7, 7));
    EXPECT_NE(LevelMap(12, 7, 7), LevelMap(13, 7, 7));
}

TEST(PerlinNoiseTest, ScaleZeroOrBelowActsAsOneTenThousandth)
{
    const HeightMap tiny = LevelMap(5, 9, 9, 0.0001F);
    EXPECT_EQ(LevelMap(5, 9, 9, 0.0F), tiny);
    EXPECT_EQ(LevelMap(5, 9, 9, -3.0F), tiny);
    EXPECT_NE(LevelMap(5, 9, 9, 0.001F), tiny);
}

TEST(PerlinNoiseTest, EqualHeightsNormaliseToZero)
{
    // No octaves: every cell's height is 0 before normalising.
    for (const auto& column : LevelMap(5, 6, 4, Generator::scale, 0)) {
        for (const float cell : column)
            EXPECT_EQ(cell, 0.0F);
    }
}

TEST(PerlinNoiseTest, FirstCellOnlySetsTheMaximum)
{
    // The single cell raises the maximum and is not compared with the minimum, which stays at
    // the largest float; normalising against that range gives 1, not the 0 of a flat map.
    const HeightMap single = LevelMap(77, 1, 1);
    ASSERT_EQ(single.size(), 1U);
    EXPECT_EQ(single[0], std::vector<float> { 1.0F });
}

// The map's float bits are frozen as well as the layouts made from them, since the preview
// tools and any later consumer read the map itself.
TEST(PerlinNoiseTest, BitsAreFrozen)
{
    std::uint64_t hash = 14695981039346656037ULL;
    for (const auto& column : LevelMap(83683, 11, 11)) {
        for (const float cell : column) {
            hash ^= std::bit_cast<std::uint32_t>(cell);
            hash *= 1099511628211ULL;
        }
    }
    EXPECT_EQ(hash, 0x29b01c11deb22e09ULL) << std::hex << hash;
}

} // namespace
