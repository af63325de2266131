// The level data every device must agree on: the seed from the local date and the mode, the
// tile count by mode and the board bounds from the surface's shape and the device kind.

#include "base/Exceptions.h"
#include "model/LevelDataCalculator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Korvanel::Games::Quillory::Model;
using Modes = LevelDataCalculator::Modes;
using Base::DateTime;

namespace {

LevelData Daily(std::int32_t mode, DateTime day, bool tablet = false, double w = 1920.0, double h = 1080.0)
{
    return LevelDataCalculator::Calculate(mode, day, w, h, tablet, 0);
}

} // namespace

TEST(LevelDataCalculatorTest, SeedCountsTheHoursToTheModesHourOfTheLocalDay)
{
    const struct {
        DateTime day;
        std::int32_t seeds[4];
    } days[] = {
        { DateTime(2015, 11, 15), { 6, 12, 18, 19 } },
        { DateTime(2015, 11, 16), { 30, 36, 42, 43 } },
        { DateTime(2015, 11, 14), { -18, -12, -6, -5 } },
        // A leap day and the day after it.
        { DateTime(2016, 2, 29), { 2550, 2556, 2562, 2563 } },
        { DateTime(2016, 3, 1), { 2574, 2580, 2586, 2587 } },
        // Days whose clocks change in New York and Europe: calendar hours, not elapsed ones.
        { DateTime(2026, 3, 8), { 90390, 90396, 90402, 90403 } },
        { DateTime(2026, 10, 25), { 95934, 95940, 95946, 95947 } },
        { DateTime(2026, 12, 23), { 97350, 97356, 97362, 97363 } },
        { DateTime(9999, 12, 31), { 69987414, 69987420, 69987426, 69987427 } },
        { DateTime(1, 1, 1), { -17661978, -17661972, -17661966, -17661965 } },
    };
    const std::int32_t modes[] = { Modes::One, Modes::Two, Modes::Three, Modes::Four };
    for (const auto& day : days) {
        SCOPED_TRACE(day.day.ToIso8601());
        for (int n = 0; n < 4; ++n) {
            EXPECT_EQ(Daily(modes[n], day.day).Seed, day.seeds[n]) << modes[n];
            // The time of day is not part of the level, nor the device.
            EXPECT_EQ(Daily(modes[n], day.day.AddHours(23.99), true, 2048, 1536).Seed, day.seeds[n]);
        }
    }
}

TEST(LevelDataCalculatorTest, TilesAndBoundsByModeDeviceAndSurface)
{
    const struct {
        std::int32_t mode;
        bool tablet;
        double w, h;
        LevelData data; // the seed is the day's, checked above; here the rest
    } cases[] = {
        // A phone's daily board on 1920 by 1080 is 7.11 by 4 tiles, a tablet's random
        // board on 2048 by 1536 is 9.33 by 7.
        { Modes::One, false, 1920, 1080, { 0, 64, 7, 4 } },
        { Modes::Two, false, 1920, 1080, { 0, 96, 7, 4 } },
        { Modes::Three, false, 1920, 1080, { 0, 144, 7, 4 } },
        { Modes::Four, false, 1920, 1080, { 0, 144, 7, 4 } },
        { Modes::Random, true, 2048, 1536, { 0, 144, 9, 7 } },
        { Modes::Random, false, 1920, 1080, { 0, 144, 11, 6 } },
        { Modes::Four, true, 2048, 1536, { 0, 144, 7, 5 } },
        // The same shape in UI units gives the same board.
        { Modes::One, false, 1280, 720, { 0, 64, 7, 4 } },
        // Portrait surfaces reach the rows limit first; wide ones the columns limit.
        { Modes::One, false, 1080, 1920, { 0, 64, 2, 4 } },
        { Modes::Two, false, 3000, 500, { 0, 96, 10, 2 } },
        { Modes::Random, false, 3000, 500, { 0, 144, 11, 2 } },
        // Halves go to the even neighbour: 7.5 up to 8, 6.5 down to 6, 2.5 down to 2, 3.5
        // up to 4.
        { Modes::One, false, 15, 8, { 0, 64, 8, 4 } },
        { Modes::One, false, 13, 8, { 0, 64, 6, 4 } },
        { Modes::One, false, 16, 4, { 0, 64, 10, 2 } },
        { Modes::One, false, 20, 7, { 0, 64, 10, 4 } },
        // Any other mode value: 36 tiles and the daily limits.
        { 7, false, 1920, 1080, { 0, 36, 7, 4 } },
        { 0, true, 2048, 1536, { 0, 36, 7, 5 } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.mode) + (c.tablet ? " tablet " : " phone ") + std::to_string(c.w) + "x"
            + std::to_string(c.h));
        LevelData data = LevelDataCalculator::Calculate(c.mode, DateTime(2026, 12, 23), c.w, c.h, c.tablet, 5);
        data.Seed = 0;
        EXPECT_EQ(data, c.data);
    }
}

TEST(LevelDataCalculatorTest, RandomLevelTakesItsSeedFromTheDrawAlone)
{
    for (std::int32_t draw = 0; draw < LevelDataCalculator::RandomSeedCount; ++draw) {
        EXPECT_EQ(LevelDataCalculator::Calculate(Modes::Random, DateTime(2026, 12, 23), 1920, 1080, false, draw).Seed, draw);
        EXPECT_EQ(LevelDataCalculator::Calculate(Modes::Random, DateTime(2017, 1, 2), 720, 1280, true, draw).Seed, draw);
    }
    // The draw means nothing to a daily level.
    EXPECT_EQ(LevelDataCalculator::Calculate(Modes::One, DateTime(2015, 11, 15), 1920, 1080, false, 22).Seed, 6);
    EXPECT_EQ(LevelDataCalculator::Calculate(Modes::One, DateTime(2015, 11, 15), 1920, 1080, false, -1).Seed, 6);
}

TEST(LevelDataCalculatorTest, RefusesWhatCannotMakeABoard)
{
    const double bad[][2] = { { 0, 720 }, { 1280, 0 }, { -1280, 720 }, { std::nan(""), 720 },
        { std::numeric_limits<double>::infinity(), 720 } };
    for (const auto& size : bad)
        EXPECT_THROW((void)Daily(Modes::One, DateTime(2026, 1, 1), false, size[0], size[1]), Base::InvalidOperationException);
    for (const std::int32_t draw : { -1, 23 })
        EXPECT_THROW((void)LevelDataCalculator::Calculate(Modes::Random, DateTime(2026, 1, 1), 1920, 1080, false, draw),
            Base::InvalidOperationException);
}

TEST(LevelDataCalculatorTest, RoundsHalvesToEven)
{
    const double cases[][2] = { { 0.5, 0 }, { 1.5, 2 }, { 2.5, 2 }, { -0.5, 0 }, { -1.5, -2 }, { -2.5, -2 },
        { 2.4999999, 2 }, { 2.5000001, 3 }, { 7.11, 7 }, { -7.6, -8 }, { 4, 4 } };
    for (const auto& c : cases)
        EXPECT_EQ(LevelDataCalculator::RoundHalfToEven(c[0]), c[1]) << c[0];
}
