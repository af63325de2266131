/*
 * Checks a calendar type that stores an instant as a count of ticks since 0001-01-01 and derives
 * the year, month, day and weekday from it. Known dates with fixed tick counts pin the conversion
 * in both directions, and a walk over the whole range compares it with a simple calendar kept by
 * hand. The remaining tests cover leap days, rejected input, arithmetic that keeps the kind, and
 * text output. No state is shared between the tests.
 */
#include "base/DateTime.h"

#include <gtest/gtest.h>

#include <stdexcept>

using Base::DateTime;
using Base::DayOfWeek;
using Base::TimeSpan;

TEST(DateTime, UtcNowCountsTicksFromYearOne)
{
    const DateTime now = DateTime::UtcNow();
    EXPECT_EQ(now.GetKind(), DateTime::Kind::Utc);
    // 2020-01-01 and 2100-01-01 in ticks: the clock reads a sensible present.
    EXPECT_GT(now.Ticks(), 637'134'336'000'000'000);
    EXPECT_LT(now.Ticks(), 662'380'416'000'000'000);
    EXPECT_LE(now, DateTime::UtcNow());
    // Equality looks at the ticks alone and ignores the kind. Later checks depend on this when
    // they compare a Local value with one built without a kind.
    EXPECT_EQ(DateTime(5, DateTime::Kind::Utc), DateTime(5, DateTime::Kind::Local));
}

TEST(DateTime, ComponentsOfKnownDates)
{
    struct Case {
        int year, month, day;
        std::int64_t ticks;
        DayOfWeek dayOfWeek;
        int dayOfYear;
    };
    // The day-of-year column follows from the month lengths: 29 February is 31 + 29 = 60. The last
    // row starts one day before MaxTicks + 1, because MaxTicks is the final tick of 9999-12-31.
    const Case cases[] = {
        { 1, 1, 1, 0, DayOfWeek::Monday, 1 },
        { 1970, 1, 1, DateTime::UnixEpochTicks, DayOfWeek::Thursday, 1 },
        { 2000, 2, 29, 630'873'792'000'000'000, DayOfWeek::Tuesday, 60 },
        { 2024, 12, 31, 638'712'000'000'000'000, DayOfWeek::Tuesday, 366 },
        { 2026, 12, 18, 639'331'488'000'000'000, DayOfWeek::Friday, 352 },
        { 9999, 12, 31, DateTime::MaxTicks + 1 - DateTime::TicksPerDay, DayOfWeek::Friday, 365 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.year);
        const DateTime date(c.year, c.month, c.day);
        EXPECT_EQ(date.Ticks(), c.ticks);
        EXPECT_EQ(date.Year(), c.year);
        EXPECT_EQ(date.Month(), c.month);
        EXPECT_EQ(date.Day(), c.day);
        EXPECT_EQ(date.DayOfWeek(), c.dayOfWeek);
        EXPECT_EQ(date.DayOfYear(), c.dayOfYear);
    }
}

TEST(DateTime, EveryDayFollowsThePreviousOneToYear9999)
{
    // Walks the whole range a day at a time: a fault in the era arithmetic shows as a
    // skipped or repeated day somewhere.
    int year = 1, month = 1, day = 1, dayOfYear = 1, weekday = 1;
    for (std::int64_t ticks = 0; ticks <= DateTime::MaxTicks; ticks += DateTime::TicksPerDay) {
        // Noon instead of midnight, so each value carries a time of day that the date components
        // have to ignore.
        const DateTime date(ticks + 12 * TimeSpan::TicksPerHour);
        // ASSERT stops at the first wrong day; with EXPECT, one slip would be reported again for
        // each later day.
        ASSERT_EQ(date.Year(), year);
        ASSERT_EQ(date.Month(), month);
        ASSERT_EQ(date.Day(), day);
        ASSERT_EQ(date.DayOfYear(), dayOfYear);
        ASSERT_EQ(static_cast<int>(date.DayOfWeek()), weekday);
        // The count starts at 1 because 0001-01-01 is a Monday, and it wraps from 6 to 0.
        weekday = (weekday + 1) % 7;
        ++dayOfYear;
        // The length is looked up for the month just walked, so this must run before month and
        // year move on.
        if (++day > DateTime::DaysInMonth(year, month)) {
            day = 1;
            if (++month > 12) {
                month = 1;
                ++year;
                dayOfYear = 1;
            }
        }
    }
    // Stepping past 9999-12-31 rolls the hand-kept calendar to 10000, which proves that the loop
    // reached the last day.
    EXPECT_EQ(year, 10000);
}

TEST(DateTime, LeapYears)
{
    EXPECT_TRUE(DateTime::IsLeapYear(2024));
    EXPECT_TRUE(DateTime::IsLeapYear(2000));
    // 1900 divides by 100 but not by 400, so it is a common year; 2000 divides by 400 and is a
    // leap year.
    EXPECT_FALSE(DateTime::IsLeapYear(1900));
    EXPECT_FALSE(DateTime::IsLeapYear(2026));
    EXPECT_EQ(DateTime(2024, 2, 28).AddDays(1), DateTime(2024, 2, 29));
    EXPECT_EQ(DateTime(2023, 2, 28).AddDays(1), DateTime(2023, 3, 1));
    EXPECT_EQ(DateTime(2024, 3, 1) - DateTime(2024, 2, 1), TimeSpan(29, 0, 0, 0));
    EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
    EXPECT_NO_THROW(DateTime(2024, 2, 29));
}

TEST(DateTime, RejectsComponentsOutOfRange)
{
    EXPECT_THROW(DateTime(0, 1, 1), std::out_of_range);
    EXPECT_THROW(DateTime(10000, 1, 1), std::out_of_range);
    EXPECT_THROW(DateTime(2026, 13, 1), std::out_of_range);
    EXPECT_THROW(DateTime(2026, 4, 31), std::out_of_range);
    EXPECT_THROW(DateTime(2026, 4, 30, 24, 0, 0), std::out_of_range);
    // Midnight of the last day plus one day is MaxTicks + 1, just outside the range. The cast
    // discards the result, since only the throw matters.
    EXPECT_THROW(static_cast<void>(DateTime(9999, 12, 31).AddDays(1)), std::out_of_range);
    EXPECT_THROW(static_cast<void>(DateTime(1, 1, 1).AddSeconds(-1)), std::out_of_range);
}

TEST(DateTime, TimeOfDayAndArithmetic)
{
    const DateTime t = DateTime(2026, 12, 18, 9, 5, 3, DateTime::Kind::Local) + TimeSpan::FromMilliseconds(250);
    EXPECT_EQ(t.GetKind(), DateTime::Kind::Local);
    EXPECT_EQ(t.Hour(), 9);
    EXPECT_EQ(t.Minute(), 5);
    EXPECT_EQ(t.Second(), 3);
    EXPECT_EQ(t.Millisecond(), 250);
    EXPECT_EQ(t.Date(), DateTime(2026, 12, 18));
    EXPECT_EQ(t.Date().GetKind(), DateTime::Kind::Local);
    EXPECT_EQ(t.TimeOfDay(), TimeSpan(0, 9, 5, 3, 250));
    // 09:05 plus 15 hours is 00:05 on the next day.
    EXPECT_EQ(t.AddHours(15).Day(), 19);
    EXPECT_EQ(t - TimeSpan(1, 0, 0, 0), DateTime(2026, 12, 17, 9, 5, 3) + TimeSpan::FromMilliseconds(250));
    // Noon minus the time now: the countdown of a locked level.
    EXPECT_EQ((t.Date().AddHours(12) - t).ToHoursMinutesSeconds(), "02:54:56");
}

TEST(DateTime, Formats)
{
    EXPECT_EQ(DateTime(2026, 12, 18).ToLongDateString(), "Friday, December 18, 2026");
    EXPECT_EQ(DateTime(2024, 2, 29, 23, 59, 59).ToLongDateString(), "Thursday, February 29, 2024");
    EXPECT_EQ(DateTime(2026, 7, 4, 9, 5, 3, DateTime::Kind::Utc).ToIso8601(), "2026-07-04T09:05:03.0000000Z");
    // One tick is 100 nanoseconds, the seventh decimal. A value built without a kind gets no Z
    // suffix.
    EXPECT_EQ(DateTime(DateTime(1, 1, 1).Ticks() + 1).ToIso8601(), "0001-01-01T00:00:00.0000001");
}
