/*
 * Converts between calendar dates and a single count of ticks. DaysFromCivil turns a date into
 * days for the constructors, and CivilDate reverses it for the date components and the texts; the
 * time of day comes straight from remainders of the tick count. Range checks throw before a value
 * is made, so the arithmetic can rely on valid input.
 */
#include "base/DateTime.h"

#include <array>
#include <chrono>
#include <cstdio>
#include <stdexcept>

namespace Base {

namespace {

// Days from 0001-01-01 to the given proleptic Gregorian date, counting in 400-year eras
// that start on March 1 so that the leap day falls at the end of an era's year.
std::int64_t DaysFromCivil(int year, int month, int day)
{
    // January and February count as months 10 and 11 of the year before.
    const int y = month <= 2 ? year - 1 : year;
    const int era = y / 400; // y >= 0 for years 1 to 9999
    const int yearOfEra = y - era * 400;
    const int monthFromMarch = month > 2 ? month - 3 : month + 9;
    // March to July have 153 days, and so do August to December; the rounding spreads the 30s and
    // 31s. April 1 gives (153 + 2) / 5 = 31, the length of March.
    const int dayOfYear = (153 * monthFromMarch + 2) / 5 + day - 1;
    // For 1970-01-01, era 4, year 369 and day 306 give 135,080; with 4 * 146,097 added and 306
    // taken off, that is 719,162 days.
    const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // 0000-03-01 is 306 days before 0001-01-01.
    return static_cast<std::int64_t>(era) * 146'097 + dayOfEra - 306;
}

void Require(bool condition, const char* what)
{
    if (!condition)
        throw std::out_of_range(what);
}

// Indexed by the DayOfWeek value, so Sunday must stay first.
constexpr std::array<const char*, 7> dayNames = { "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday",
    "Friday", "Saturday" };
constexpr std::array<const char*, 12> monthNames = { "January", "February", "March", "April", "May", "June",
    "July", "August", "September", "October", "November", "December" };

} // namespace

DateTime::DateTime(int year, int month, int day, Kind kind)
    : DateTime(year, month, day, 0, 0, 0, kind)
{
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, Kind kind)
    : kind(kind)
{
    Require(year >= 1 && year <= 9999, "DateTime: year outside 1 to 9999");
    // DaysInMonth also rejects a bad month, before the month reaches the day arithmetic. February
    // 29 passes in 2024 and throws in 2023.
    Require(day >= 1 && day <= DaysInMonth(year, month), "DateTime: day outside its month");
    Require(hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60,
        "DateTime: time of day outside 00:00:00 to 23:59:59");
    ticks = DaysFromCivil(year, month, day) * TicksPerDay + hour * TimeSpan::TicksPerHour
        + minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond;
}

DateTime DateTime::UtcNow()
{
    using Tick = std::chrono::duration<std::int64_t, std::ratio<1, TicksPerSecond>>;
    // The cast drops whatever is finer than 100 nanoseconds.
    const auto sinceEpoch = std::chrono::duration_cast<Tick>(std::chrono::system_clock::now().time_since_epoch());
    return DateTime(UnixEpochTicks + sinceEpoch.count(), Kind::Utc);
}

bool DateTime::IsLeapYear(int year)
{
    // 2000 is a leap year, 1900 is not.
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DateTime::DaysInMonth(int year, int month)
{
    Require(month >= 1 && month <= 12, "DateTime: month outside 1 to 12");
    static constexpr std::array<int, 12> days = { 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31 };
    return month == 2 && IsLeapYear(year) ? 29 : days[static_cast<std::size_t>(month - 1)];
}

DateTime::Civil DateTime::CivilDate() const
{
    const std::int64_t days = ticks / TicksPerDay + 306; // days since 0000-03-01
    const auto era = static_cast<int>(days / 146'097);
    const auto dayOfEra = static_cast<int>(days - static_cast<std::int64_t>(era) * 146'097);
    // Takes out the leap days passed so far, so that dividing by 365 cannot run ahead. Day 1460 is
    // the leap day ending year 3: (1460 - 1) / 365 = 3, where 1460 / 365 would give 4.
    const int yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36'524 - dayOfEra / 146'096) / 365;
    const int dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Inverts the month formula: day 30 gives 152 / 153 = 0, March, and day 31 gives 157 / 153 =
    // 1, April.
    const int monthFromMarch = (5 * dayOfYear + 2) / 153;
    const int day = dayOfYear - (153 * monthFromMarch + 2) / 5 + 1;
    const int month = monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9;
    // January and February close an era year but belong to the next calendar year.
    const int year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
    return Civil { year, month, day };
}

int DateTime::Year() const { return CivilDate().year; }
int DateTime::Month() const { return CivilDate().month; }
int DateTime::Day() const { return CivilDate().day; }
// Whole hours since year 1, reduced to the hour of the day; the smaller units work alike.
int DateTime::Hour() const { return static_cast<int>(ticks / TimeSpan::TicksPerHour % 24); }
int DateTime::Minute() const { return static_cast<int>(ticks / TimeSpan::TicksPerMinute % 60); }
int DateTime::Second() const { return static_cast<int>(ticks / TimeSpan::TicksPerSecond % 60); }
int DateTime::Millisecond() const { return static_cast<int>(ticks / TimeSpan::TicksPerMillisecond % 1000); }

int DateTime::DayOfYear() const
{
    const Civil date = CivilDate();
    // January 1 is day 1, hence the added one.
    return static_cast<int>(ticks / TicksPerDay - DaysFromCivil(date.year, 1, 1)) + 1;
}

Base::DayOfWeek DateTime::DayOfWeek() const
{
    // 0001-01-01 was a Monday.
    return static_cast<Base::DayOfWeek>((ticks / TicksPerDay + 1) % 7);
}

DateTime DateTime::Date() const
{
    return DateTime(ticks - ticks % TicksPerDay, kind);
}

TimeSpan DateTime::TimeOfDay() const
{
    return TimeSpan(ticks % TicksPerDay);
}

DateTime DateTime::Add(TimeSpan span) const
{
    const std::int64_t delta = span.Ticks();
    // The span is compared with the room left on either side, since adding first could overflow.
    // From tick 0, a span of -1 is below MinTicks - 0 and throws.
    Require(delta <= MaxTicks - ticks && delta >= MinTicks - ticks, "DateTime: result outside years 1 to 9999");
    return DateTime(ticks + delta, kind);
}

std::string DateTime::ToLongDateString() const
{
    const Civil date = CivilDate();
    char text[64];
    std::snprintf(text, sizeof text, "%s, %s %d, %d", dayNames[static_cast<std::size_t>(DayOfWeek())],
        monthNames[static_cast<std::size_t>(date.month - 1)], date.day, date.year);
    return text;
}

std::string DateTime::ToIso8601() const
{
    const Civil date = CivilDate();
    char text[48];
    // Seven digits hold every tick of the second, so no precision is lost. Local and unspecified
    // times both go without a suffix.
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%07lld%s", date.year, date.month, date.day,
        Hour(), Minute(), Second(), static_cast<long long>(ticks % TicksPerSecond), kind == Kind::Utc ? "Z" : "");
    return text;
}

} // namespace Base
