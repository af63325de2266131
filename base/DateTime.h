#pragma once

#include <compare>
#include <cstdint>

namespace Base {

// A point in time as 100-nanosecond ticks since 0001-01-01 00:00:00, with the kind of
// clock it was read from. This is how date-times are persisted, so the tick count is the
// value's whole identity.
class DateTime {
public:
    enum class Kind { Unspecified, Utc, Local };

    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    // Ticks from 0001-01-01 to 1970-01-01.
    static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;

    constexpr DateTime() = default;
    constexpr explicit DateTime(std::int64_t ticks, Kind kind = Kind::Unspecified)
        : ticks(ticks)
        , kind(kind)
    {
    }

    // The system clock's current UTC time.
    static DateTime UtcNow();

    [[nodiscard]] constexpr std::int64_t Ticks() const { return ticks; }
    [[nodiscard]] constexpr Kind GetKind() const { return kind; }

    // Ordered and compared by ticks alone, as the kind only says where the time came from.
    constexpr bool operator==(const DateTime& other) const { return ticks == other.ticks; }
    constexpr auto operator<=>(const DateTime& other) const { return ticks <=> other.ticks; }

private:
    std::int64_t ticks = 0;
    Kind kind = Kind::Unspecified;
};

} // namespace Base
