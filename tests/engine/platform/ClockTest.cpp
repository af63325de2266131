/*
 * Checks the conversion between UTC and local time under a clock that the tests control. A
 * ManualClock replaces the time source and the zone for as long as it lives, and the static Clock
 * functions then read from it. Times carry a kind, UTC or local, which decides whether a
 * conversion changes them at all. The tables cover the days on which daylight saving starts and
 * ends, where a local hour is missing or occurs twice.
 */
#include "engine/platform/Clock.h"

#include "engine/core/CapturingLogSink.h"
#include "support/ManualClock.h"

#include <gtest/gtest.h>

using Base::DateTime;
using Base::TimeSpan;
using Engine::Clock;
using Engine::ManualClock;

namespace {

DateTime Utc(int y, int mo, int d, int h, int mi, int s = 0)
{
    return DateTime(y, mo, d, h, mi, s, DateTime::Kind::Utc);
}

DateTime Local(int y, int mo, int d, int h, int mi, int s = 0)
{
    return DateTime(y, mo, d, h, mi, s, DateTime::Kind::Local);
}

} // namespace

TEST(Clock, NowComesFromTheReplacedSourceInTheChosenZone)
{
    // New York is five hours behind UTC in December, so 17:00 UTC is noon there.
    ManualClock clock(Utc(2026, 12, 18, 17, 0), "America/New_York");
    EXPECT_EQ(Clock::TimeZone(), "America/New_York");
    EXPECT_EQ(Clock::UtcNow(), Utc(2026, 12, 18, 17, 0));
    EXPECT_EQ(Clock::UtcNow().GetKind(), DateTime::Kind::Utc);
    const DateTime now = Clock::Now();
    EXPECT_EQ(now, Local(2026, 12, 18, 12, 0));
    EXPECT_EQ(now.GetKind(), DateTime::Kind::Local);
    EXPECT_EQ(Clock::Today(), Local(2026, 12, 18, 0, 0));
    EXPECT_EQ(Clock::Today().ToLongDateString(), "Friday, December 18, 2026");

    // The local day changes at 05:00 UTC in winter, hours after the UTC one.
    clock.Set(Utc(2026, 12, 19, 4, 59, 59));
    EXPECT_EQ(Clock::Today(), Local(2026, 12, 18, 0, 0));
    // One second takes UTC to 05:00:00, which is local midnight, so Today moves on to the 19th.
    clock.Advance(TimeSpan(0, 0, 0, 1));
    EXPECT_EQ(Clock::Today(), Local(2026, 12, 19, 0, 0));

    // From here on each read moves the clock by a minute, so two reads in a row differ by exactly
    // that.
    clock.SetStepPerRead(TimeSpan(0, 0, 1, 0));
    const DateTime first = Clock::UtcNow();
    EXPECT_EQ(Clock::UtcNow() - first, TimeSpan(0, 0, 1, 0));
}

TEST(Clock, UtcToLocalAcrossDaylightSavingChanges)
{
    // The clock is never read by name here; it only has to stay alive to keep the zone in force.
    const ManualClock clock(Utc(2026, 1, 1, 0, 0), "America/New_York");
    struct Case {
        DateTime utc;
        DateTime local;
    };
    // The pairs sit on both sides of each change. At 06:59:59 UTC the offset is still -5 hours and
    // gives 01:59:59; one second later it is -4 and gives 03:00. In November 05:30 and 06:30 UTC
    // both give 01:30.
    const Case cases[] = {
        // Spring forward on 2026-03-08: 02:00 EST becomes 03:00 EDT.
        { Utc(2026, 3, 8, 6, 59, 59), Local(2026, 3, 8, 1, 59, 59) },
        { Utc(2026, 3, 8, 7, 0), Local(2026, 3, 8, 3, 0) },
        // Fall back on 2026-11-01: 01:00 to 02:00 local happens twice.
        { Utc(2026, 11, 1, 5, 30), Local(2026, 11, 1, 1, 30) },
        { Utc(2026, 11, 1, 6, 30), Local(2026, 11, 1, 1, 30) },
        { Utc(2026, 11, 1, 7, 0), Local(2026, 11, 1, 2, 0) },
        // A leap day reached from the next UTC day.
        { Utc(2024, 3, 1, 3, 0), Local(2024, 2, 29, 22, 0) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.utc.ToIso8601());
        const DateTime local = Clock::ToLocalTime(c.utc);
        EXPECT_EQ(local, c.local);
        EXPECT_EQ(local.GetKind(), DateTime::Kind::Local);
    }
    // The local date is February 29, so the day of the year is 31 + 29 = 60, although the UTC date
    // is already in March.
    EXPECT_EQ(Clock::ToLocalTime(Utc(2024, 3, 1, 3, 0)).DayOfYear(), 60);
    EXPECT_EQ(Clock::UtcOffset(Utc(2026, 7, 1, 0, 0)), TimeSpan(0, -4, 0, 0));
    EXPECT_EQ(Clock::UtcOffset(Utc(2026, 1, 1, 0, 0)), TimeSpan(0, -5, 0, 0));
    // A local time is not converted again.
    EXPECT_EQ(Clock::ToLocalTime(Local(2026, 3, 8, 1, 0)), Local(2026, 3, 8, 1, 0));
}

TEST(Clock, LocalToUtcAcrossDaylightSavingChanges)
{
    const ManualClock clock(Utc(2026, 1, 1, 0, 0), "America/New_York");
    struct Case {
        DateTime local;
        DateTime utc;
    };
    // The reverse direction needs a rule for hours that don't map to exactly one UTC time. Both
    // use the standard offset of -5 hours: the skipped 02:30 becomes 07:30 UTC, and the repeated
    // 01:30 becomes 06:30 UTC, its second occurrence.
    const Case cases[] = {
        { Local(2026, 3, 8, 1, 59, 59), Utc(2026, 3, 8, 6, 59, 59) },
        { Local(2026, 3, 8, 3, 0), Utc(2026, 3, 8, 7, 0) },
        // Skipped hour: read with standard time.
        { Local(2026, 3, 8, 2, 30), Utc(2026, 3, 8, 7, 30) },
        { Local(2026, 11, 1, 0, 30), Utc(2026, 11, 1, 4, 30) },
        // Repeated hour: standard time.
        { Local(2026, 11, 1, 1, 30), Utc(2026, 11, 1, 6, 30) },
        { Local(2026, 11, 1, 2, 0), Utc(2026, 11, 1, 7, 0) },
        { Local(2024, 2, 29, 22, 0), Utc(2024, 3, 1, 3, 0) },
        // An unspecified time counts as local.
        { DateTime(2026, 7, 4, 12, 0, 0), Utc(2026, 7, 4, 16, 0) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.local.ToIso8601());
        const DateTime utc = Clock::ToUniversalTime(c.local);
        EXPECT_EQ(utc, c.utc);
        EXPECT_EQ(utc.GetKind(), DateTime::Kind::Utc);
    }
    // A time that is already UTC comes back unchanged. The same clock reading taken as local would
    // fall into the skipped hour and be shifted.
    EXPECT_EQ(Clock::ToUniversalTime(Utc(2026, 3, 8, 2, 30)), Utc(2026, 3, 8, 2, 30));
}

TEST(Clock, OtherZonesAndTheirOwnRules)
{
    {
        // Southern hemisphere: daylight saving in January, and a half-hour offset elsewhere.
        const ManualClock clock(Utc(2026, 1, 15, 0, 0), "Australia/Sydney");
        // Sydney is 11 hours ahead of UTC in January and 10 in July, so the seasons are the
        // reverse of New York's.
        EXPECT_EQ(Clock::Now(), Local(2026, 1, 15, 11, 0));
        EXPECT_EQ(Clock::ToUniversalTime(Local(2026, 7, 15, 10, 0)), Utc(2026, 7, 15, 0, 0));
    }
    {
        const ManualClock clock(Utc(2026, 1, 15, 0, 0), "Asia/Kolkata");
        EXPECT_EQ(Clock::Now(), Local(2026, 1, 15, 5, 30));
    }
    // Built after the clocks in the scopes above are gone, so their zones don't overlap with this
    // one.
    const ManualClock clock(Utc(2026, 1, 15, 0, 0), "UTC");
    EXPECT_EQ(Clock::Now(), Local(2026, 1, 15, 0, 0));
}

TEST(Clock, RefusesUnknownZonesAndKeepsTheCurrentOne)
{
    const ManualClock clock(Utc(2026, 1, 15, 12, 0), "Asia/Kolkata");
    Engine::CapturingLogSink log;
    // A made-up name, a relative path, an absolute path and a region without a city: none of them
    // names a zone, and each attempt logs one warning.
    for (const char* name : { "Mars/Olympus_Mons", "../../etc/passwd", "/etc/localtime", "America" }) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(Clock::SetTimeZone(name));
    }
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 4U);
    EXPECT_EQ(Clock::TimeZone(), "Asia/Kolkata");
    // Still 5:30 ahead of UTC after the refusals: 12:00 becomes 17:30.
    EXPECT_EQ(Clock::Now(), Local(2026, 1, 15, 17, 30));
}

TEST(Clock, RestoresTheSystemSourceAndZone)
{
    {
        const ManualClock clock(Utc(2001, 1, 1, 0, 0), "Asia/Kolkata");
        // Shows that the replaced source is in force inside the scope, so the checks after it
        // prove that it was removed.
        EXPECT_EQ(Clock::UtcNow().Year(), 2001);
    }
    EXPECT_EQ(Clock::TimeZone(), "");
    EXPECT_GT(Clock::UtcNow().Year(), 2020);
    EXPECT_LE(Clock::UtcNow() - DateTime::UtcNow(), TimeSpan(0, 0, 1, 0));
}
