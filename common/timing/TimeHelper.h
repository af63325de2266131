/*
 * Compile-time constants and conversions between time units, all yielding float.
 */
#pragma once

namespace Korvanel::Common::Timing {

// Conversions between the time units the timers and the clock are set in.
struct TimeHelper {
    static constexpr float MillisecondsSecond = 1000.0F;
    static constexpr float MillisecondsMinute = 60000.0F;
    static constexpr float MillisecondsHour = 3600000.0F;
    static constexpr float MillisecondsDay = 86400000.0F;
    static constexpr float MillisecondsWeek = 604800000.0F;

    // An int argument fits this overload and the float one equally well and does not compile, so
    // callers must choose a type.
    static constexpr float MillisecondsToSeconds(double milliseconds)
    {
        return static_cast<float>(milliseconds / 1000.0);
    }
    static constexpr float MillisecondsToSeconds(float milliseconds) { return milliseconds / 1000.0F; }
    // The int becomes a float before multiplying, so large values cannot overflow an int; above
    // 16777216 they may be rounded.
    static constexpr float SecondsToMilliseconds(int seconds) { return static_cast<float>(seconds) * 1000.0F; }
    static constexpr float MinutesToSeconds(int minutes) { return static_cast<float>(minutes) * 60.0F; }
    static constexpr float MinutesToMilliseconds(int minutes) { return static_cast<float>(minutes) * 60000.0F; }
};

} // namespace Korvanel::Common::Timing
