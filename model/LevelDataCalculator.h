#pragma once

#include "base/DateTime.h"
#include "model/LevelData.h"

#include <cstdint>

namespace Korvanel::Games::Quillory::Model {

// Turns the level the player chose into the data its board is generated from. The daily
// levels must come out the same on every device on the same local date, so this is plain
// arithmetic on the date, the mode and the root surface's shape, shared by the gameplay
// screen and the layout tool.
//
// The seed counts the hours from 2015-11-15 00:00 to the mode's hour of the given day (both
// plain calendar times, so a change of daylight saving time moves nothing): the four daily
// levels get the hours 6, 12, 18 and 19 of the day, and the next day's seeds are 24 higher.
// The random level's seed is instead one of 23 draws. The board keeps the surface's aspect
// ratio while one side reaches its limit in tiles.
class LevelDataCalculator {
public:
    // The game modes' numeric values, which are also their hour offsets.
    struct Modes {
        static constexpr std::int32_t One = 6;
        static constexpr std::int32_t Two = 12;
        static constexpr std::int32_t Three = 18;
        static constexpr std::int32_t Four = 19;
        static constexpr std::int32_t Random = 23;
    };

    // The random level draws its seed uniformly from 0 to RandomSeedCount - 1.
    static constexpr std::int32_t RandomSeedCount = 23;

    struct Limits {
        std::int32_t Rows;
        std::int32_t Columns;
    };

    // 64 for One, 96 for Two, 144 for Three, Four and Random, 36 for any other value.
    [[nodiscard]] static std::int32_t NumberOfTiles(std::int32_t mode);
    // The random level may grow to 6 rows (7 on a tablet) and 11 columns, every other
    // level to 4 rows (5 on a tablet) and 10 columns.
    [[nodiscard]] static Limits BoardLimits(std::int32_t mode, bool isTablet);

    // The level data of `mode` on the local date `today` (its time of day is ignored) for a
    // root surface of `surfaceWidth` by `surfaceHeight` (any unit; only the shape counts).
    // `randomDraw`, from 0 to RandomSeedCount - 1, is the random level's seed and is not
    // used for the other modes. Throws InvalidOperationException for a surface that is not
    // a positive, finite size or a draw out of range.
    [[nodiscard]] static LevelData Calculate(std::int32_t mode, Base::DateTime today, double surfaceWidth,
        double surfaceHeight, bool isTablet, std::int32_t randomDraw);

    // The nearest integer, halves going to the even neighbour (2.5 gives 2, 3.5 gives 4),
    // whatever the floating-point environment's rounding mode.
    [[nodiscard]] static double RoundHalfToEven(double value);
};

} // namespace Korvanel::Games::Quillory::Model
