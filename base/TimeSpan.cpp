/*
 * Converts fractional units to ticks through one rounding helper, and formats time components as
 * text, each with its own sign.
 */
#include "base/TimeSpan.h"

#include <cmath>
#include <cstdio>

namespace Base {

namespace {

TimeSpan FromUnits(double value, std::int64_t ticksPerUnit)
{
    return TimeSpan(std::llround(value * static_cast<double>(ticksPerUnit)));
}

} // namespace

TimeSpan TimeSpan::FromDays(double value) { return FromUnits(value, TicksPerDay); }
TimeSpan TimeSpan::FromHours(double value) { return FromUnits(value, TicksPerHour); }
TimeSpan TimeSpan::FromMinutes(double value) { return FromUnits(value, TicksPerMinute); }
TimeSpan TimeSpan::FromSeconds(double value) { return FromUnits(value, TicksPerSecond); }
TimeSpan TimeSpan::FromMilliseconds(double value) { return FromUnits(value, TicksPerMillisecond); }

std::string TimeSpan::TwoDigits(std::int32_t value)
{
    char text[16];
    // Widened before the sign is dropped, because the lowest 32-bit value has no positive
    // counterpart in 32 bits.
    if (value < 0)
        std::snprintf(text, sizeof text, "-%02lld", -static_cast<long long>(value));
    else
        std::snprintf(text, sizeof text, "%02d", value);
    return text;
}

std::string TimeSpan::ToHoursMinutesSeconds() const
{
    // Each negative component keeps its sign: a span of minus 3661 seconds gives "-01:-01:-01".
    return TwoDigits(Hours()) + ":" + TwoDigits(Minutes()) + ":" + TwoDigits(Seconds());
}

} // namespace Base
