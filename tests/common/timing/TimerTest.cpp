/*
 * Checks a timer fed by hand, frame timers and watchdogs moved on by a headless world, unit
 * conversions and some calendar arithmetic. In the frame tests the runner produces frames, the
 * shared hub passes them on as updates, and the timers count time from those. The hub outlives a
 * single timer, so several tests also count its listeners, to see that a timer that has ended is
 * no longer subscribed.
 */
#include "common/timing/Timer.h"
#include "base/Exceptions.h"
#include "common/lifecycle/FrameEventsManager.h"
#include "common/timing/DateTimeExtensions.h"
#include "common/timing/FrameTimer.h"
#include "common/timing/TimeHelper.h"
#include "common/timing/TimeSpanHelper.h"
#include "common/timing/WatchdogTimer.h"
#include "engine/core/Time.h"
#include "engine/headless/HeadlessRunner.h"

#include <gtest/gtest.h>

#include <memory>

using Base::DateTime;
using Base::TimeSpan;
using Korvanel::Common::Frame::Impl::FrameEventsManager;
using Korvanel::Common::Timing::DateTimeExtensions;
using Korvanel::Common::Timing::TimeHelper;
using Korvanel::Common::Timing::TimeSpanHelper;
using Korvanel::Common::Timing::Impl::FrameTimer;
using Korvanel::Common::Timing::Impl::Timer;
using Korvanel::Common::Watchdog::Impl::WatchdogTimer;

TEST(Timer, FiresOnceWhenMoreThanTheIntervalWasFed)
{
    Timer timer;
    int fired = 0;
    timer.SetIntervalInMilliseconds(1000);
    timer.SetElapsed([&] { ++fired; });
    EXPECT_TRUE(timer.IsStopped());
    // A stopped timer drops what it is fed. Were these 5 s kept, the first feed after Start would
    // fire at once.
    timer.AddElapsedTimeInSeconds(5.0F);
    EXPECT_EQ(fired, 0);

    timer.Start();
    timer.AddElapsedTimeInSeconds(0.5F);
    timer.Start(); // running: changes nothing
    timer.AddElapsedTimeInSeconds(0.5F);
    EXPECT_EQ(fired, 0); // 1.0 is not more than 1.0
    EXPECT_FLOAT_EQ(timer.RemainingTimeInSeconds(), 0.0F);
    EXPECT_FALSE(timer.IsStopped());
    // The total is now 1.5 s, more than the interval of 1.0 s, so this feed fires the action and
    // stops the timer.
    timer.AddElapsedTimeInSeconds(0.5F);
    EXPECT_EQ(fired, 1);
    EXPECT_TRUE(timer.IsStopped());
    timer.AddElapsedTimeInSeconds(5.0F);
    EXPECT_EQ(fired, 1);

    timer.Start();
    EXPECT_FLOAT_EQ(timer.RemainingTimeInSeconds(), 1.0F);
    // A stopped timer reports 0 remaining although no time was fed since Start, so 0 does not
    // prove that the action ran.
    timer.Stop();
    EXPECT_FLOAT_EQ(timer.RemainingTimeInSeconds(), 0.0F);
}

namespace {

// A headless world at 60 frames a second with the process's frame hub in it.
class FrameTimerTest : public ::testing::Test {
protected:
    // Members are built in order of declaration, so the world exists by the time Make is called
    // for the hub.
    Engine::HeadlessRunner runner { 1.0F / 60.0F };
    FrameEventsManager& hub = FrameEventsManager::Make();
};

} // namespace

TEST_F(FrameTimerTest, CountsRealFramesAndLeavesTheHubBeforeItsAction)
{
    try {
        FrameTimer missing(nullptr);
        FAIL() << "made without a hub";
    } catch (const Base::ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), "frameEventsManager");
    }

    FrameTimer timer(&hub);
    timer.SetIntervalInMilliseconds(105);
    std::int64_t firedAt = 0;
    // Starts at a count that is plainly not 0, so the later check for 0 also proves that the
    // action wrote it.
    std::size_t listenersWhenFired = 99;
    timer.SetElapsed([&] {
        firedAt = Engine::Time::FrameCount();
        listenersWhenFired = hub.Updated().Count();
    });
    // Real time: a stopped game clock does not hold it back.
    Engine::Time::SetTimeScale(0.0F);
    // Frames are measured as a difference, because the count need not be 0 when the test begins.
    const std::int64_t start = Engine::Time::FrameCount();
    timer.Start();
    runner.RunFrames(10);
    // Six frames are 0.100 s, short of 0.105 s; the seventh brings 0.117 s and fires.
    EXPECT_EQ(firedAt - start, 7); // 6 frames are 0.1 s
    EXPECT_EQ(listenersWhenFired, 0U);

    // Starting again starts from zero, also while running.
    firedAt = 0;
    timer.Start();
    runner.RunFrames(4);
    const std::int64_t restart = Engine::Time::FrameCount();
    // Four frames, about 0.067 s, have gone by. Were they kept, the action would come 3 frames
    // after this call instead of 7.
    timer.Start();
    runner.RunFrames(10);
    EXPECT_EQ(firedAt - restart, 7);
}

TEST_F(FrameTimerTest, TheWatchdogFiresOnlyWhenNotKicked)
{
    EXPECT_THROW(WatchdogTimer(nullptr), Base::ArgumentNullException);

    WatchdogTimer watchdog(&hub);
    int timeouts = 0;
    watchdog.SetTimeout([&] { ++timeouts; });
    watchdog.Kick(); // interval 0: at once
    EXPECT_EQ(timeouts, 1);
    EXPECT_FALSE(watchdog.IsArmed());

    watchdog.SetTimeIntervalInMilliseconds(200);
    for (int i = 0; i < 10; ++i) {
        // Ten rounds make 1 s in all, five times the interval, yet each kick comes after about 0.1
        // s and starts the 0.2 s again.
        watchdog.Kick();
        runner.RunFor(0.1F);
    }
    EXPECT_EQ(timeouts, 1);
    EXPECT_TRUE(watchdog.IsArmed());
    // The last kick was already 0.1 s ago, so this brings about 0.35 s without one, past the 0.2 s
    // limit.
    runner.RunFor(0.25F);
    EXPECT_EQ(timeouts, 2);
    EXPECT_FALSE(watchdog.IsArmed());
    // Having fired, the watchdog is disarmed and off the hub; it stays silent until the next kick,
    // however long that takes.
    runner.RunFor(1.0F);
    EXPECT_EQ(timeouts, 2);
    EXPECT_EQ(hub.Updated().Count(), 0U);

    // A timeout that kicks again keeps it going, once an interval.
    watchdog.SetTimeout([&] {
        ++timeouts;
        // The kick comes from inside the callback, so the new interval must survive the callback's
        // return and not be cleared by it.
        watchdog.Kick();
    });
    watchdog.Kick();
    runner.RunFor(1.01F);
    // An interval ends on the first frame past 0.2 s, the 13th, at about 0.217 s. Four of them
    // take 0.87 s; a fifth would end at 1.08 s, after the 1.01 s run.
    EXPECT_EQ(timeouts, 2 + 4); // at 0.2x s, 0.4x s, 0.6x s and 0.8x s after the kick
    EXPECT_TRUE(watchdog.IsArmed());
}

TEST_F(FrameTimerTest, AWatchdogMayGoAwayInsideItsTimeout)
{
    auto watchdog = std::make_unique<WatchdogTimer>(&hub);
    watchdog->SetTimeIntervalInMilliseconds(50);
    // The callback destroys the watchdog that is calling it, so the watchdog must not touch its
    // own members once the callback returns.
    watchdog->SetTimeout([&] { watchdog.reset(); });
    watchdog->Kick();
    runner.RunFor(0.2F);
    EXPECT_EQ(watchdog, nullptr);
    EXPECT_EQ(hub.Updated().Count(), 0U);
}

TEST(TimeHelper, Conversions)
{
    EXPECT_FLOAT_EQ(TimeHelper::MillisecondsToSeconds(1500.0), 1.5F);
    EXPECT_FLOAT_EQ(TimeHelper::MillisecondsToSeconds(250.0F), 0.25F);
    EXPECT_FLOAT_EQ(TimeHelper::SecondsToMilliseconds(3), 3000.0F);
    EXPECT_FLOAT_EQ(TimeHelper::MinutesToSeconds(2), 120.0F);
    EXPECT_FLOAT_EQ(TimeHelper::MinutesToMilliseconds(2), 120000.0F);
    EXPECT_FLOAT_EQ(TimeHelper::MillisecondsWeek, 7.0F * TimeHelper::MillisecondsDay);
}

TEST(TimeHelper, TheNextSundayAtTwoInTheAfternoon)
{
    struct Case {
        DateTime now;
        TimeSpan expected;
    };
    // 2026-03-14 is a Saturday.
    for (const Case& c : {
             // A Sunday less than two full days away is passed over for the one after. From Friday
             // 14:00:00 exactly 2 days remain and that Sunday counts; one second later the answer
             // is 8 days 23:59:59. Saturday evening therefore gives 7 days 18 hours, not 18 hours.
             Case { DateTime(2026, 3, 14, 20, 0, 0), TimeSpan(7, 18, 0, 0) },
             Case { DateTime(2026, 3, 16, 10, 0, 0), TimeSpan(6, 4, 0, 0) },
             Case { DateTime(2026, 3, 15, 13, 0, 0), TimeSpan(7, 1, 0, 0) },
             Case { DateTime(2026, 3, 13, 14, 0, 0), TimeSpan(2, 0, 0, 0) },
             Case { DateTime(2026, 3, 13, 14, 0, 1), TimeSpan(8, 23, 59, 59) },
         }) {
        EXPECT_EQ(TimeSpanHelper::MakeTimeSpanForNextSundayAt14Hr(c.now), c.expected) << c.now.ToIso8601();
    }
    // The result is the latest such weekday on or before the date, at midnight: Saturday the 14th
    // goes back six days to Sunday the 8th, but stays on the 14th when weeks start on Saturday.
    EXPECT_EQ(DateTimeExtensions::StartOfWeek(DateTime(2026, 3, 14, 20, 0, 0), Base::DayOfWeek::Sunday),
        DateTime(2026, 3, 8));
    EXPECT_EQ(DateTimeExtensions::StartOfWeek(DateTime(2026, 3, 14, 20, 0, 0), Base::DayOfWeek::Saturday),
        DateTime(2026, 3, 14));
    EXPECT_EQ(
        DateTimeExtensions::StartOfWeek(DateTime(2026, 3, 8, 0, 0, 0), Base::DayOfWeek::Monday), DateTime(2026, 3, 2));
}
