#pragma once

#include "base/TimeSpan.h"

#include <compare>
#include <cstdint>
#include <string>

namespace Base {

enum class DayOfWeek { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// A point in time as 100-nanosecond ticks since 0001-01-01 00:00:00 in the proleptic
// Gregorian calendar, with the kind of clock it was read from. This is how date-times are
// persisted, so the tick count is the value's whole identity. The calendar arithmetic here
// is plain: components, adding spans and differences work on the ticks as written, without
// any time zone. Converting between local and UTC time needs the zone rules and is the
// engine clock's job (Engine::Clock).
class DateTime {
public:
    enum class Kind { Unspecified, Utc, Local };

    static constexpr std::int64_t TicksPerSecond = TimeSpan::TicksPerSecond;
    static constexpr std::int64_t TicksPerDay = TimeSpan::TicksPerDay;
    // Ticks from 0001-01-01 to 1970-01-01.
    static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;
    // 0001-01-01 00:00:00 and the last tick of 9999-12-31.
    static constexpr std::int64_t MinTicks = 0;
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;

    constexpr DateTime() = default;
    constexpr explicit DateTime(std::int64_t ticks, Kind kind = Kind::Unspecified)
        : ticks(ticks)
        , kind(kind)
    {
    }
    // A calendar date and time of day; throws std::out_of_range for a component outside its
    // range (month 13, February 30, hour 24, year 0 or 10000).
    DateTime(int year, int month, int day, Kind kind = Kind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second, Kind kind = Kind::Unspecified);

    // The system clock's current UTC time. Game code reads "now" through Engine::Clock,
    // which tests can replace.
    static DateTime UtcNow();

    static bool IsLeapYear(int year);
    // Throws std::out_of_range for a month outside 1 to 12.
    static int DaysInMonth(int year, int month);

    [[nodiscard]] constexpr std::int64_t Ticks() const { return ticks; }
    [[nodiscard]] constexpr Kind GetKind() const { return kind; }
    // The same ticks marked as another kind.
    [[nodiscard]] constexpr DateTime SpecifyKind(Kind newKind) const { return DateTime(ticks, newKind); }

    [[nodiscard]] int Year() const;
    [[nodiscard]] int Month() const;
    [[nodiscard]] int Day() const;
    [[nodiscard]] int Hour() const;
    [[nodiscard]] int Minute() const;
    [[nodiscard]] int Second() const;
    [[nodiscard]] int Millisecond() const;
    // 1 to 366.
    [[nodiscard]] int DayOfYear() const;
    [[nodiscard]] Base::DayOfWeek DayOfWeek() const;
    // Midnight at the start of the same day, of the same kind.
    [[nodiscard]] DateTime Date() const;
    [[nodiscard]] TimeSpan TimeOfDay() const;

    // Adding moves the ticks and keeps the kind; a result outside years 1 to 9999 throws
    // std::out_of_range. Fractions are rounded to the nearest tick.
    [[nodiscard]] DateTime Add(TimeSpan span) const;
    [[nodiscard]] DateTime AddDays(double days) const { return Add(TimeSpan::FromDays(days)); }
    [[nodiscard]] DateTime AddHours(double hours) const { return Add(TimeSpan::FromHours(hours)); }
    [[nodiscard]] DateTime AddMinutes(double minutes) const { return Add(TimeSpan::FromMinutes(minutes)); }
    [[nodiscard]] DateTime AddSeconds(double seconds) const { return Add(TimeSpan::FromSeconds(seconds)); }

    DateTime operator+(TimeSpan span) const { return Add(span); }
    DateTime operator-(TimeSpan span) const { return Add(-span); }
    // The ticks between the two, whatever their kinds.
    constexpr TimeSpan operator-(const DateTime& other) const { return TimeSpan(ticks - other.ticks); }

    // The "en-US" long date: "Friday, December 18, 2026".
    [[nodiscard]] std::string ToLongDateString() const;
    // "2026-12-18T09:05:03.0000000", with a trailing "Z" for UTC values; for logs and files.
    [[nodiscard]] std::string ToIso8601() const;

    // Ordered and compared by ticks alone, as the kind only says where the time came from.
    constexpr bool operator==(const DateTime& other) const { return ticks == other.ticks; }
    constexpr auto operator<=>(const DateTime& other) const { return ticks <=> other.ticks; }

private:
    struct Civil {
        int year;
        int month;
        int day;
    };
    [[nodiscard]] Civil CivilDate() const;

    std::int64_t ticks = 0;
    Kind kind = Kind::Unspecified;
};

} // namespace Base
