/*
 * Checks how a signed length of time splits into components, converts to totals and prints as a
 * clock.
 */
#include "base/TimeSpan.h"

#include <gtest/gtest.h>

using Base::TimeSpan;

TEST(TimeSpan, ComponentsAndTotals)
{
    const TimeSpan span(2, 3, 4, 5, 600);
    EXPECT_EQ(span.Days(), 2);
    EXPECT_EQ(span.Hours(), 3);
    EXPECT_EQ(span.Minutes(), 4);
    EXPECT_EQ(span.Seconds(), 5);
    EXPECT_EQ(span.Milliseconds(), 600);
    // 2 days and 3 hours make 51 hours; 4 minutes and 5.6 seconds add their fractions.
    EXPECT_DOUBLE_EQ(span.TotalHours(), 51 + 4 / 60.0 + 5.6 / 3600.0);
    EXPECT_DOUBLE_EQ(TimeSpan::FromMinutes(1.5).TotalSeconds(), 90.0);
    EXPECT_EQ(TimeSpan::FromHours(36), TimeSpan(1, 12, 0, 0));
    EXPECT_EQ(TimeSpan::FromDays(0.5).Ticks(), 12 * TimeSpan::TicksPerHour);
}

TEST(TimeSpan, NegativeSpansHaveNegativeComponents)
{
    // A clock moved backwards: every component carries the sign, none wraps around.
    const TimeSpan span = TimeSpan(0, 1, 30, 0) - TimeSpan(1, 2, 0, 0);
    // 1:30 minus 26:00 is -24:30, which splits into -1 day, 0 hours and -30 minutes.
    EXPECT_EQ(span.Days(), -1);
    EXPECT_EQ(span.Hours(), 0);
    EXPECT_EQ(span.Minutes(), -30);
    EXPECT_EQ(span.Seconds(), 0);
    EXPECT_EQ(span.Duration(), TimeSpan(1, 0, 30, 0));
    EXPECT_EQ(-span, TimeSpan(1, 0, 30, 0));
    EXPECT_LT(span, TimeSpan());
}

TEST(TimeSpan, TwoDigitComponents)
{
    EXPECT_EQ(TimeSpan::TwoDigits(0), "00");
    EXPECT_EQ(TimeSpan::TwoDigits(7), "07");
    EXPECT_EQ(TimeSpan::TwoDigits(59), "59");
    EXPECT_EQ(TimeSpan::TwoDigits(123), "123");
    // The padding applies to the digits alone, with the sign put in front. Longer numbers are not
    // cut.
    EXPECT_EQ(TimeSpan::TwoDigits(-5), "-05");
    EXPECT_EQ(TimeSpan(0, 7, 5, 9).ToHoursMinutesSeconds(), "07:05:09");
    EXPECT_EQ(TimeSpan(0, 23, 59, 59, 999).ToHoursMinutesSeconds(), "23:59:59");
    // The hours are the component, not the total, so the whole day is missing from the text.
    EXPECT_EQ(TimeSpan(1, 2, 3, 4).ToHoursMinutesSeconds(), "02:03:04");
}
