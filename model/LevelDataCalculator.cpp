#include "model/LevelDataCalculator.h"

#include "base/Exceptions.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Korvanel::Games::Quillory::Model {

namespace {

// The day the seeds count from.
const Base::DateTime FirstDay(2015, 11, 15);

// Rounded to a whole number; the callers' values stay far inside 64 bits, and one beyond 32
// bits (a seed from a mode value no level has) wraps.
std::int32_t Whole(double value)
{
    return static_cast<std::int32_t>(static_cast<std::int64_t>(LevelDataCalculator::RoundHalfToEven(value)));
}

} // namespace

std::int32_t LevelDataCalculator::NumberOfTiles(std::int32_t mode)
{
    switch (mode) {
    case Modes::One: return 64;
    case Modes::Two: return 96;
    case Modes::Three:
    case Modes::Four:
    case Modes::Random: return 144;
    default: return 36;
    }
}

LevelDataCalculator::Limits LevelDataCalculator::BoardLimits(std::int32_t mode, bool isTablet)
{
    if (mode == Modes::Random)
        return { isTablet ? 7 : 6, 11 };
    return { isTablet ? 5 : 4, 10 };
}

LevelData LevelDataCalculator::Calculate(std::int32_t mode, Base::DateTime today, double surfaceWidth,
    double surfaceHeight, bool isTablet, std::int32_t randomDraw)
{
    const double w = surfaceWidth;
    const double h = surfaceHeight;
    if (!(std::isfinite(w) && std::isfinite(h) && w > 0.0 && h > 0.0))
        throw Base::InvalidOperationException("The level's surface must have a positive size");

    // The hours to the mode's hour of the day, added as a count so that no mode value can
    // step outside the calendar.
    double hours = (today.Date() - FirstDay).TotalHours() + mode;
    if (mode == Modes::Random) {
        if (randomDraw < 0 || randomDraw >= RandomSeedCount) {
            throw Base::InvalidOperationException("The random level's draw must be from 0 to "
                + std::to_string(RandomSeedCount - 1) + ", not " + std::to_string(randomDraw));
        }
        hours = randomDraw;
    }

    const Limits limits = BoardLimits(mode, isTablet);
    const double k = std::min(limits.Columns / w, limits.Rows / h);
    // k x w and k x h are at most the limits.
    LevelData data;
    data.Seed = Whole(hours);
    data.NumberOfTiles = NumberOfTiles(mode);
    data.Width = Whole(k * w);
    data.Height = Whole(k * h);
    return data;
}

double LevelDataCalculator::RoundHalfToEven(double value)
{
    const double below = std::floor(value);
    const double fraction = value - below;
    if (fraction < 0.5)
        return below;
    if (fraction > 0.5)
        return below + 1.0;
    return std::fmod(below, 2.0) == 0.0 ? below : below + 1.0;
}

} // namespace Korvanel::Games::Quillory::Model
