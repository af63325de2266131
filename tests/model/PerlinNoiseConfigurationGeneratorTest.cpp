#include "model/PerlinNoiseConfigurationGenerator.h"

#include "base/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <vector>

using namespace Korvanel::Games::Quillory::Model;

namespace {

using Generator = PerlinNoiseConfigurationGenerator;

struct Level {
    std::int32_t tiles;
    std::int32_t width;
    std::int32_t height;
};

// The boards of the levels, and a few beyond them.
const std::vector<Level> Levels = { { 64, 7, 4 }, { 96, 7, 5 }, { 144, 7, 4 }, { 144, 11, 6 }, { 144, 9, 7 },
    { 36, 3, 2 }, { 1000, 16, 10 } };

bool Overlap(const Position& a, const Position& b)
{
    return a.k == b.k && std::abs(a.i - b.i) < 2 && std::abs(a.j - b.j) < 2;
}

TEST(PerlinNoiseConfigurationGeneratorTest, LayoutsAreSymmetricDisjointAndTrimmedToMultiplesOf4)
{
    const Generator generator;
    for (const Level& level : Levels) {
        for (std::int32_t seed = 0; seed < 40; ++seed) {
            SCOPED_TRACE(::testing::Message() << "seed " << seed << ", " << level.tiles << " tiles, " << level.width
                                              << " x " << level.height);
            const Configuration layout = generator.Configuration(seed, level.tiles, level.width, level.height);
            const std::vector<Position>& positions = layout.PositionList();
            EXPECT_EQ(positions.size() % 4, 0U);
            EXPECT_LE(layout.Size(), level.tiles);
            for (std::size_t n = 0; n < positions.size(); ++n) {
                const Position& p = positions[n];
                ASSERT_GE(p.i, 1);
                ASSERT_LE(p.i, 2 * level.width - 1);
                ASSERT_GE(p.j, 0);
                ASSERT_LE(p.j, 2 * level.height - 2);
                ASSERT_GE(p.k, 0);
                ASSERT_LE(p.k, Generator::MAX_THRESHOLD - 1 - Generator::MIN_THRESHOLD);
                if (p.i != level.width) {
                    EXPECT_TRUE(layout.Contains(Position(2 * level.width - p.i, p.j, p.k))) << p.ToString();
                }
                for (std::size_t m = n + 1; m < positions.size(); ++m)
                    ASSERT_FALSE(Overlap(p, positions[m])) << p.ToString() << " " << positions[m].ToString();
            }
        }
    }
}

TEST(PerlinNoiseConfigurationGeneratorTest, EveryPositionWasPlaceableWhenLaid)
{
    // Before trimming, each position (mirrors included, though they are not checked when
    // added) overlaps nothing laid before it and is carried by what lies below.
    for (const Level& level : Levels) {
        for (std::int32_t seed = 100; seed < 120; ++seed) {
            const HeightMap map = PerlinNoise::Map(level.width, 2 * level.height - 1, seed, Generator::scale,
                Generator::octaves, Generator::persistance, Generator::lacunarity, Generator::offset);
            Configuration laid;
            Generator::MakePositionsFromMapNoises(laid, map, level.width, 2 * level.height - 1);
            Configuration replay;
            for (const Position& p : laid.PositionList()) {
                ASSERT_TRUE(replay.IsPlaceable(p)) << "seed " << seed << " at " << p.ToString();
                replay.Add(p);
            }
        }
    }
}

TEST(PerlinNoiseConfigurationGeneratorTest, LaysLayersRowByRowFromTheCentreOutwards)
{
    // Three columns at full height: the centre stack and the stack at x = 2 with its mirror;
    // x = 1 overlaps the centre in every layer. 21 positions, so the top centre one goes.
    const HeightMap map = { { 1.0F }, { 1.0F }, { 1.0F } };
    std::vector<Position> expected;
    for (std::int32_t k = 0; k < 7; ++k) {
        if (k < 6)
            expected.emplace_back(3, 0, k);
        expected.emplace_back(5, 0, k);
        expected.emplace_back(1, 0, k);
    }
    // The centre of layer 6 came third from the end; with it gone the order is as laid.
    EXPECT_EQ(Generator().MakeConfiguration(map, 64).Positions(), expected);
}

TEST(PerlinNoiseConfigurationGeneratorTest, EachTenthOfHeightAboveThreeIsOneLayer)
{
    // 0.95 reaches level 9 (seven layers), 0.75 level 7 (five layers), 0.29 none.
    const HeightMap map = { { 0.95F, 0.29F }, { 0.0F, 0.0F }, { 0.75F, 0.29F } };
    const Configuration layout = Generator().MakeConfiguration(map, 64);
    // 7 + 2 x 5 = 17, odd: the top centre position goes.
    EXPECT_EQ(layout.Size(), 16);
    EXPECT_TRUE(layout.Contains(Position(3, 0, 5)));
    EXPECT_FALSE(layout.Contains(Position(3, 0, 6)));
    EXPECT_TRUE(layout.Contains(Position(5, 0, 4)));
    EXPECT_TRUE(layout.Contains(Position(1, 0, 4)));
    EXPECT_FALSE(layout.Contains(Position(5, 0, 5)));
    EXPECT_FALSE(layout.Contains(Position(3, 1, 0)));
}

// `pairs` mirrored pairs about i = 100 in three layers, none overlapping, each pair laid
// together.
std::vector<Position> MirroredPairs(int pairs)
{
    std::vector<Position> positions;
    for (int n = 0; n < pairs; ++n) {
        const int x = 2 + 2 * (n % 30);
        const int j = 2 * (n / 30);
        const int k = n % 3;
        positions.emplace_back(100 + x, j, k);
        positions.emplace_back(100 - x, j, k);
    }
    return positions;
}

std::vector<Position> Descending(std::vector<Position> positions)
{
    std::stable_sort(positions.begin(), positions.end(), [](const Position& a, const Position& b) { return a.k > b.k; });
    return positions;
}

TEST(PerlinNoiseConfigurationGeneratorTest, TrimsWholePairsFromTheTop)
{
    // 150 to at most 144: 148 is a multiple of 4 but too many, so three pairs go, the first
    // three of the top layer in the order they were laid.
    const std::vector<Position> all = MirroredPairs(75);
    Configuration c(all);
    std::vector<Position> desc = Descending(all);
    Generator::AssertMultipleOf4NumberOfTiles(c, 144, 100, desc);
    std::vector<Position> expected;
    for (std::size_t n = 0; n < all.size(); n += 2) {
        const std::size_t pair = n / 2;
        if (pair != 2 && pair != 5 && pair != 8) {
            expected.push_back(all[n]);
            expected.push_back(all[n + 1]);
        }
    }
    EXPECT_EQ(c.Positions(), expected);
    EXPECT_EQ(desc.size(), 144U);

    // 100 to at most 70 gives 68.
    const std::vector<Position> hundred = MirroredPairs(50);
    Configuration d(hundred);
    std::vector<Position> hundredDesc = Descending(hundred);
    Generator::AssertMultipleOf4NumberOfTiles(d, 70, 100, hundredDesc);
    EXPECT_EQ(d.Size(), 68);
}

TEST(PerlinNoiseConfigurationGeneratorTest, CentrePositionsGoInTwosEvenAcrossLayers)
{
    // The top centre position's partner is the next centre position, here a layer lower,
    // though the pair beside the removed top one stays.
    const std::vector<Position> laid = { { 10, 2, 2 }, { 14, 2, 2 }, { 6, 2, 2 }, { 10, 0, 0 }, { 14, 0, 0 },
        { 6, 0, 0 } };
    Configuration c(laid);
    std::vector<Position> desc = Descending(laid);
    Generator::AssertMultipleOf4NumberOfTiles(c, 4, 10, desc);
    EXPECT_EQ(c.Positions(), (std::vector<Position> { { 14, 2, 2 }, { 6, 2, 2 }, { 14, 0, 0 }, { 6, 0, 0 } }));

    // An odd count loses the highest centre position first.
    const std::vector<Position> odd = { { 10, 0, 0 }, { 10, 4, 0 }, { 14, 0, 0 }, { 6, 0, 0 }, { 10, 2, 2 },
        { 14, 2, 2 }, { 6, 2, 2 } };
    Configuration e(odd);
    std::vector<Position> oddDesc = Descending(odd);
    Generator::AssertEvenNumberOfPositions(e, 10, oddDesc);
    EXPECT_FALSE(e.Contains(Position(10, 2, 2)));
    EXPECT_EQ(e.Size(), 6);
    Generator::AssertMultipleOf4NumberOfTiles(e, 64, 10, oddDesc);
    EXPECT_EQ(e.Positions(), (std::vector<Position> { { 10, 0, 0 }, { 10, 4, 0 }, { 14, 0, 0 }, { 6, 0, 0 } }));
}

// The trimming written plainly: erasing from the front of the lists and scanning them for
// every partner. Quadratic, but obviously what the steps say.
void PlainTrim(std::vector<Position>& list, std::int32_t nOfTiles, std::int32_t w, std::vector<Position>& desc)
{
    const auto removeFirst = [](std::vector<Position>& from, const Position& p) {
        const auto it = std::find(from.begin(), from.end(), p);
        if (it != from.end())
            from.erase(it);
    };
    const auto size = [&list] { return static_cast<std::int64_t>(list.size()); };
    while (size() > 1 && (size() % 4 != 0 || size() > nOfTiles) && !desc.empty()) {
        const Position p = desc.front();
        desc.erase(desc.begin());
        removeFirst(list, p);
        if (Generator::IsCenterPosition(p, w)) {
            const auto centre = std::find_if(
                desc.begin(), desc.end(), [w](const Position& q) { return Generator::IsCenterPosition(q, w); });
            if (centre != desc.end()) {
                const Position partner = *centre;
                desc.erase(centre);
                removeFirst(list, partner);
            }
        } else {
            const Position partner = Generator::MakeSymmetryPosition(p, w);
            removeFirst(desc, partner);
            removeFirst(list, partner);
        }
    }
}

// The whole layout of a map made with PlainTrim.
std::vector<Position> PlainLayout(const HeightMap& map, std::int32_t nOfTiles)
{
    const auto w = static_cast<std::int32_t>(map.size());
    Configuration laid;
    Generator::MakePositionsFromMapNoises(laid, map, w, static_cast<std::int32_t>(map.front().size()));
    std::vector<Position> list = laid.Positions();
    std::vector<Position> desc = Descending(list);
    if (list.size() % 2 != 0) {
        const auto centre
            = std::find_if(desc.begin(), desc.end(), [w](const Position& q) { return Generator::IsCenterPosition(q, w); });
        list.erase(std::find(list.begin(), list.end(), *centre));
        desc.erase(centre);
    }
    PlainTrim(list, nOfTiles, w, desc);
    return list;
}

TEST(PerlinNoiseConfigurationGeneratorTest, LargeMapsAreTrimmedAsThePlainStepsTrimThem)
{
    // Thousands of positions trimmed to a few, to a board, or hardly at all: a map at full
    // height, one with an odd count, and noise maps of large boards.
    struct Case {
        const char* name;
        HeightMap map;
        std::vector<std::int32_t> tiles;
    };
    const auto noise = [](std::int32_t seed, std::int32_t width, std::int32_t height) {
        return PerlinNoise::Map(width, 2 * height - 1, seed, Generator::scale, Generator::octaves,
            Generator::persistance, Generator::lacunarity, Generator::offset);
    };
    HeightMap odd(23, std::vector<float>(45, 1.0F));
    odd[0][44] = 0.95F;
    const Case cases[] = {
        { "ones", HeightMap(24, std::vector<float>(47, 1.0F)), { 4, 3000, 100000 } },
        { "odd", odd, { 1001 } },
        { "noise 48 x 48", noise(7, 48, 48), { 144 } },
        { "noise 32 x 64", noise(-5, 32, 64), { 1, 100000 } },
    };
    const Generator generator;
    for (const Case& c : cases) {
        for (const std::int32_t tiles : c.tiles) {
            const std::vector<Position> expected = PlainLayout(c.map, tiles);
            EXPECT_EQ(generator.MakeConfiguration(c.map, tiles).Positions(), expected) << c.name << ", " << tiles;
        }
    }
}

TEST(PerlinNoiseConfigurationGeneratorTest, TrimmingAnyListsFollowsThePlainSteps)
{
    // The step is public, so it must do the same for lists no generator makes: duplicates,
    // a `desc` that is not the list sorted (with entries the list lacks), any centre column.
    Base::Random random(1723);
    const std::int32_t centres[] = { 0, 9, -4, INT32_MAX, INT32_MIN };
    for (int round = 0; round < 400; ++round) {
        const std::int32_t w = centres[random.NextUInt32(5)];
        const auto draw = [&] {
            return Position(static_cast<std::int32_t>(static_cast<std::uint32_t>(w) + static_cast<std::uint32_t>(random.Next(-4, 5))),
                random.Next(0, 3), random.Next(0, 3));
        };
        std::vector<Position> list, desc;
        for (std::int32_t n = random.Next(0, 40); n > 0; --n)
            list.push_back(draw());
        for (std::int32_t n = random.Next(0, 40); n > 0; --n)
            desc.push_back(random.Next(0, 4) == 0 || list.empty() ? draw() : list[random.NextUInt32(static_cast<std::uint32_t>(list.size()))]);
        const std::int32_t tiles = random.Next(-2, 30);

        Configuration c(list);
        std::vector<Position> trimmedDesc = desc;
        Generator::AssertMultipleOf4NumberOfTiles(c, tiles, w, trimmedDesc);
        PlainTrim(list, tiles, w, desc);
        ASSERT_EQ(c.Positions(), list) << "round " << round;
        ASSERT_EQ(trimmedDesc, desc) << "round " << round;
        for (const Position& p : list)
            ASSERT_TRUE(c.Contains(p)) << "round " << round;
    }
}

TEST(PerlinNoiseConfigurationGeneratorTest, FlatNoiseGivesAnEmptyLayout)
{
    const Generator generator;
    EXPECT_EQ(generator.Configuration(9, 144, 11, 6, Generator::scale, 0, 0.5F, 2.0F, Generator::offset).Size(), 0);
    const HeightMap flat(7, std::vector<float>(7, 0.0F));
    EXPECT_EQ(generator.MakeConfiguration(flat, 144).Size(), 0);
}

TEST(PerlinNoiseConfigurationGeneratorTest, ScaleZeroOrBelowActsAsOneTenThousandth)
{
    const Generator generator;
    const auto layout = [&](float scale) {
        return generator.Configuration(31, 144, 11, 6, scale, 3, 0.5F, 2.0F, Generator::offset).Positions();
    };
    const std::vector<Position> tiny = layout(0.0001F);
    EXPECT_EQ(layout(0.0F), tiny);
    EXPECT_EQ(layout(-2.5F), tiny);
}

TEST(PerlinNoiseConfigurationGeneratorTest, MapsOfAnyValuesAreSafe)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float huge = std::numeric_limits<float>::max();
    const HeightMap wild = { { nan, huge, -huge }, { 1e30F, -1.0F, 0.5F }, { huge, nan, 2.0F } };
    const Configuration layout = Generator().MakeConfiguration(wild, 64);
    EXPECT_EQ(layout.Size() % 4, 0);
    const HeightMap ragged = { { 1.0F, 1.0F, 1.0F }, { 1.0F }, { 1.0F, 1.0F } };
    EXPECT_EQ(Generator().MakeConfiguration(ragged, 64).Size() % 4, 0);
    EXPECT_EQ(Generator().MakeConfiguration({}, 64).Size(), 0);
}

} // namespace
