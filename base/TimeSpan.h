#pragma once

#include <compare>
#include <cstdint>
#include <string>

namespace Base {

// A signed length of time in 100-nanosecond ticks, the unit of DateTime.
class TimeSpan {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 1'000 * TicksPerMillisecond;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks)
        : ticks(ticks)
    {
    }
    constexpr TimeSpan(std::int32_t days, std::int32_t hours, std::int32_t minutes, std::int32_t seconds,
        std::int32_t milliseconds = 0)
        : ticks(days * TicksPerDay + hours * TicksPerHour + minutes * TicksPerMinute + seconds * TicksPerSecond
            + milliseconds * TicksPerMillisecond)
    {
    }

    // Fractions are rounded to the nearest tick.
    static TimeSpan FromDays(double value);
    static TimeSpan FromHours(double value);
    static TimeSpan FromMinutes(double value);
    static TimeSpan FromSeconds(double value);
    static TimeSpan FromMilliseconds(double value);

    [[nodiscard]] constexpr std::int64_t Ticks() const { return ticks; }

    // Components: whole days, then what is left of an hour, a minute, a second. They are
    // truncated toward zero, so a negative span has negative (or zero) components.
    [[nodiscard]] constexpr std::int32_t Days() const { return static_cast<std::int32_t>(ticks / TicksPerDay); }
    [[nodiscard]] constexpr std::int32_t Hours() const { return static_cast<std::int32_t>(ticks / TicksPerHour % 24); }
    [[nodiscard]] constexpr std::int32_t Minutes() const { return static_cast<std::int32_t>(ticks / TicksPerMinute % 60); }
    [[nodiscard]] constexpr std::int32_t Seconds() const { return static_cast<std::int32_t>(ticks / TicksPerSecond % 60); }
    [[nodiscard]] constexpr std::int32_t Milliseconds() const
    {
        return static_cast<std::int32_t>(ticks / TicksPerMillisecond % 1000);
    }

    // The whole span in one unit, with its fraction.
    [[nodiscard]] double TotalDays() const { return static_cast<double>(ticks) / TicksPerDay; }
    [[nodiscard]] double TotalHours() const { return static_cast<double>(ticks) / TicksPerHour; }
    [[nodiscard]] double TotalMinutes() const { return static_cast<double>(ticks) / TicksPerMinute; }
    [[nodiscard]] double TotalSeconds() const { return static_cast<double>(ticks) / TicksPerSecond; }
    [[nodiscard]] double TotalMilliseconds() const { return static_cast<double>(ticks) / TicksPerMillisecond; }

    // The length without its sign.
    [[nodiscard]] constexpr TimeSpan Duration() const { return TimeSpan(ticks < 0 ? -ticks : ticks); }

    // A number written with at least two digits ("07", "12", "-05"), the way countdowns show
    // each component.
    static std::string TwoDigits(std::int32_t value);
    // "hh:mm:ss" from the hours, minutes and seconds components ("07:05:09"); days are not
    // shown.
    [[nodiscard]] std::string ToHoursMinutesSeconds() const;

    constexpr TimeSpan operator-() const { return TimeSpan(-ticks); }
    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(ticks + other.ticks); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(ticks - other.ticks); }
    constexpr TimeSpan& operator+=(TimeSpan other)
    {
        ticks += other.ticks;
        return *this;
    }
    constexpr TimeSpan& operator-=(TimeSpan other)
    {
        ticks -= other.ticks;
        return *this;
    }
    constexpr bool operator==(const TimeSpan&) const = default;
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    std::int64_t ticks = 0;
};

} // namespace Base
