#pragma once

#include "base/DateTime.h"
#include "base/TimeSpan.h"
#include "engine/platform/ITimeSource.h"

#include <string>
#include <string_view>

namespace Engine {

// The calendar "now" of the game and the conversions between UTC and local time. Every read
// of the current date or time goes through here, so a test can set the time (through
// SetTimeSource) and the time zone (through SetTimeZone).
//
// Local time follows the rules of the tz database for the process's time zone: the system's
// (the TZ variable or /etc/localtime), or the one chosen with SetTimeZone. The choice is
// process-wide because the C library's zone is.
class Clock {
public:
    [[nodiscard]] static Base::DateTime UtcNow();
    // The current local time (kind Local).
    [[nodiscard]] static Base::DateTime Now();
    // Midnight at the start of the current local day.
    [[nodiscard]] static Base::DateTime Today();

    // A UTC (or unspecified) time as local time; a local time comes back unchanged.
    [[nodiscard]] static Base::DateTime ToLocalTime(Base::DateTime time);
    // A local (or unspecified) time as UTC; a UTC time comes back unchanged. A local time
    // that occurs twice (when the clocks go back) is taken as standard time; one that never
    // occurs (skipped when the clocks go forward) is read with the standard offset, so 02:30
    // on a spring-forward night in New York becomes 07:30 UTC, that is 03:30 local.
    [[nodiscard]] static Base::DateTime ToUniversalTime(Base::DateTime time);
    // Local minus UTC at the given UTC instant.
    [[nodiscard]] static Base::TimeSpan UtcOffset(Base::DateTime utc);

    // Reads "now" from `source` (not owned) from here on; nullptr restores the system clock.
    // Returns the source that was in place (nullptr for the system's).
    static ITimeSource* SetTimeSource(ITimeSource* source);

    // Uses the tz database zone `name` ("America/New_York") for local time from here on; the
    // empty name restores the zone the process started with. An unknown name is logged and
    // refused (returns false), leaving the zone as it was.
    static bool SetTimeZone(std::string_view name);
    // The name given to SetTimeZone, or empty for the process's own zone.
    [[nodiscard]] static const std::string& TimeZone();
};

} // namespace Engine
