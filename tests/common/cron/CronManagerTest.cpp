/*
 * Drives the minute and day clock with a manual time source and checks which change events each
 * sample raises. A sample compares the current local time with the previous one, raises the events
 * and then takes the new time as the last run, which is also stored in the preferences and loaded
 * by the next clock made. Two kinds of time are at work: the manual clock supplies the time that
 * is sampled, while the runner's frames decide when the periodic task samples it. The last test
 * wraps the clock so that the app's start, pause, resume and quit control it.
 */
#include "common/cron/CronManager.h"
#include "base/Exceptions.h"
#include "common/cron/AppCronManager.h"
#include "common/lifecycle/AppLifecycleManager.h"
#include "common/utils/PreferencesHelper.h"
#include "engine/core/CapturingLogSink.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/platform/Clock.h"
#include "engine/platform/PlayerPrefs.h"
#include "support/FailingPlayerPrefs.h"
#include "support/ManualClock.h"
#include "support/ScopedPlatform.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

using Base::DateTime;
using Base::TimeSpan;
using Korvanel::Common::Cron::Impl::AppCronManager;
using Korvanel::Common::Cron::Impl::CronManager;
using Korvanel::Common::Lifecycle::Impl::AppLifecycleManager;

namespace {

// What a clock told since the last look.
struct Changes {
    int minutes = 0;
    int days = 0;
    std::string Text() const { return "minute " + std::to_string(minutes) + ", day " + std::to_string(days); }
};

class CronManagerTest : public ::testing::Test {
protected:
    // The handlers capture the fixture and add to one shared count, so a test that watches several
    // clocks in turn has to empty it with Take between them.
    void Watch(Korvanel::Common::Cron::API::ICron& cron)
    {
        (void)cron.MinuteChanged().Subscribe([this](const void*, const Base::EventArgs&) { ++changes.minutes; });
        (void)cron.DayChanged().Subscribe([this](const void*, const Base::EventArgs&) { ++changes.days; });
    }
    // Returns the counts and zeroes them in one step, so each look sees only what happened since
    // the one before.
    Changes Take() { return std::exchange(changes, Changes {}); }

    Engine::Testing::ScopedPlatform platform;
    // Three frames a second, so a minute of waiting takes 180 frames.
    Engine::HeadlessRunner runner { 1.0F / 3.0F };
    Changes changes;
};

} // namespace

TEST_F(CronManagerTest, ASampleTellsWhichPartsOfTheTimeChanged)
{
    Engine::ManualClock clock(DateTime(2026, 1, 1), "Europe/Berlin");
    struct Case {
        DateTime from;
        TimeSpan by;
        int minutes;
        int days;
    };
    // Thirty seconds short of the next minute: 20 s more stays at 10:15, while 30 s reaches 10:16
    // exactly.
    const DateTime morning(2026, 3, 10, 10, 15, 30);
    // The cases compare the minute and the day shown on the clock, not the time elapsed. From
    // 10:15 to 11:15 the minute reads the same, so nothing is raised, and 30 days lead from 10
    // March to 9 April at 10:15, a new day with the same minute.
    for (const Case& c : {
             Case { morning, TimeSpan(0, 0, 0, 20), 0, 0 }, Case { morning, TimeSpan(0, 0, 0, 30), 1, 0 }, // 10:16:00
             Case { morning, TimeSpan(0, 1, 0, 0), 0, 0 }, // the same minute an hour later
             Case { morning, TimeSpan(0, 13, 45, 0), 1, 1 }, // 00:00:30 the next day
             Case { morning, TimeSpan(0, 13, 44, 29), 1, 0 }, // 23:59:59 the same day
             Case { morning, TimeSpan(30, 0, 0, 0), 0, 1 }, // the days part
             Case { morning, TimeSpan(0, 0, -2, 0), 1, 0 }, // the clock went back
             Case { morning, TimeSpan(-1, 0, 0, 0), 0, 1 },
             Case { DateTime(2026, 3, 31, 23, 59, 50), TimeSpan(0, 0, 0, 20), 1, 1 }, // into April
         }) {
        clock.SetLocal(c.from);
        // A stored sample from the previous case would be loaded as the last run. With the key
        // gone the clock starts from the current time, which is why the time is set first.
        Korvanel::Common::Utils::PreferencesHelper::DeleteKey(CronManager::PreferencesKeyDateTimeNow);
        CronManager cron;
        Watch(cron);
        EXPECT_EQ(cron.LastRunInLocalTime(), c.from);
        clock.SetLocal(c.from + c.by);
        cron.Run();
        const Changes seen = Take();
        EXPECT_EQ(seen.minutes, c.minutes)
            << c.from.ToIso8601() << " + " << c.by.TotalSeconds() << " s: " << seen.Text();
        EXPECT_EQ(seen.days, c.days) << c.from.ToIso8601() << " + " << c.by.TotalSeconds() << " s: " << seen.Text();
        // The last run moves on even when the sample raised no event.
        EXPECT_EQ(cron.LastRunInLocalTime(), c.from + c.by);
    }
}

TEST_F(CronManagerTest, ListenersSeeThePreviousSampleAndTheSampleOutlivesTheProcess)
{
    Engine::ManualClock clock(DateTime(2026, 1, 1), "Europe/Berlin");
    const DateTime evening(2026, 6, 1, 23, 0, 0);
    clock.SetLocal(evening);
    {
        // The inner scope destroys this clock, so the next one can know the evening only from the
        // preferences.
        CronManager cron;
        cron.Run();
        EXPECT_EQ(cron.LastRunInLocalTime(), evening);
        EXPECT_EQ(cron.LastRunInLocalTime().GetKind(), DateTime::Kind::Local);
    }
    // The next morning, in a new process.
    clock.SetLocal(DateTime(2026, 6, 2, 8, 0, 0));
    CronManager cron;
    EXPECT_EQ(cron.LastRunInLocalTime(), evening);
    DateTime seenInHandler;
    (void)cron.DayChanged().Subscribe([&](const void* sender, const Base::EventArgs&) {
        EXPECT_EQ(sender, &cron);
        // Read inside the handler, where the last run must still be the evening: the events go out
        // before the new sample replaces it.
        seenInHandler = cron.LastRunInLocalTime();
    });
    cron.Run();
    EXPECT_EQ(seenInHandler, evening);
    EXPECT_EQ(cron.LastRunInLocalTime(), DateTime(2026, 6, 2, 8, 0, 0));
}

TEST_F(CronManagerTest, AnUnreadableOrUnwritableSampleIsLoggedAndSurvived)
{
    Engine::ManualClock clock(DateTime(2026, 6, 1, 12, 0, 0));
    Engine::CapturingLogSink log;
    // Not a date, so the clock falls back to the current time instead of throwing.
    platform.prefs.SetString(CronManager::PreferencesKeyDateTimeNow, "yesterday");
    EXPECT_EQ(CronManager().LastRunInLocalTime(), Engine::Clock::Now());

    Engine::FailingPlayerPrefs failing;
    Engine::IPlayerPrefs* previous = Engine::PlayerPrefs::SetCurrent(&failing);
    CronManager cron;
    clock.Advance(TimeSpan(1, 0, 0, 0));
    cron.Run();
    // The sample held in memory advances although it could not be stored.
    EXPECT_EQ(cron.LastRunInLocalTime(), Engine::Clock::Now());
    // The failing store is a local object, so the previous one has to be current again before it
    // is destroyed.
    Engine::PlayerPrefs::SetCurrent(previous);
    // The sink has been listening since the top of the test, so the total covers the unreadable
    // text and the failing store together.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 3U);
}

TEST_F(CronManagerTest, SamplesAcrossDaylightSavingChanges)
{
    struct Case {
        const char* zone;
        DateTime utc;
        int minutes;
        int days;
    };
    for (const Case& c : {
             Case { "America/New_York", DateTime(2026, 3, 8, 6, 59, 30), 1, 0 }, // 01:59:30 -> 03:00:30
             Case { "America/New_York", DateTime(2026, 11, 1, 5, 59, 30), 1, 0 }, // 01:59:30 EDT -> 01:00:30 EST
             Case { "America/Santiago", DateTime(2024, 9, 8, 3, 59, 30), 1, 1 }, // Sat 23:59:30 -> Sun 01:00:30
             Case { "America/Santiago", DateTime(2024, 4, 7, 2, 59, 30), 1, 0 }, // 23:59:30 -> 23:00:30 the same day
         }) {
        // The start is given in UTC and the zone turns it into local time. 06:59:30 UTC is
        // 01:59:30 in New York, and a minute later 07:00:30 UTC is already 03:00:30, so the minute
        // goes from 59 to 0 within the same day.
        Engine::ManualClock clock(c.utc, c.zone);
        Korvanel::Common::Utils::PreferencesHelper::DeleteKey(CronManager::PreferencesKeyDateTimeNow);
        CronManager cron;
        Watch(cron);
        // Moves real time by one minute, leaving the jump in local time to the zone's rules.
        clock.Advance(TimeSpan(0, 0, 1, 0));
        cron.Run();
        const Changes seen = Take();
        EXPECT_EQ(seen.minutes, c.minutes) << c.zone << " " << c.utc.ToIso8601();
        EXPECT_EQ(seen.days, c.days) << c.zone << " " << c.utc.ToIso8601();
    }

    // An hour after 01:30 EDT the clocks read 01:30 EST: the same minute, so no change.
    Engine::ManualClock clock(DateTime(2026, 11, 1, 5, 30, 0), "America/New_York");
    Korvanel::Common::Utils::PreferencesHelper::DeleteKey(CronManager::PreferencesKeyDateTimeNow);
    CronManager cron;
    Watch(cron);
    clock.Advance(TimeSpan(0, 1, 0, 0));
    cron.Run();
    EXPECT_EQ(Take().minutes, 0);
}

TEST_F(CronManagerTest, ThePeriodicTaskSamplesOnceAMinute)
{
    Engine::ManualClock clock(DateTime(2026, 6, 1, 12, 0, 0));
    CronManager cron;
    Watch(cron);
    EXPECT_FLOAT_EQ(cron.TriggerIntervalInMilliseconds(), 60000.0F);
    EXPECT_FALSE(cron.IsRunnig());
    cron.Start();
    EXPECT_TRUE(cron.IsRunnig());

    // Starting alone takes no sample. The five minutes make sure that the minute differs, 12:00
    // against 12:05, when the first one comes.
    clock.Advance(TimeSpan(0, 0, 5, 0));
    runner.RunFrames(1); // the first step comes on the next frame
    EXPECT_EQ(cron.LastRunInLocalTime(), Engine::Clock::Now());
    EXPECT_EQ(Take().minutes, 1);

    clock.Advance(TimeSpan(0, 0, 5, 0));
    // One second short of the 60 s interval, so the new time goes unnoticed; the further 1.5 s
    // passes it and 12:10 is sampled.
    runner.RunFor(59.0F);
    EXPECT_EQ(Take().minutes, 0);
    runner.RunFor(1.5F);
    EXPECT_EQ(Take().minutes, 1);
    EXPECT_EQ(cron.LastRunInLocalTime(), Engine::Clock::Now());

    cron.Stop();
    runner.RunFrames(1);
    EXPECT_FALSE(cron.IsRunnig());
    clock.Advance(TimeSpan(0, 0, 5, 0));
    // More than two intervals, long enough for a task that was still alive to have sampled and
    // counted a minute.
    runner.RunFor(130.0F);
    EXPECT_EQ(Take().minutes, 0);

    // Started again, it samples again.
    cron.Start();
    runner.RunFrames(1);
    EXPECT_EQ(Take().minutes, 1);
}

TEST_F(CronManagerTest, TheAppClockFollowsTheLifecycle)
{
    Engine::ManualClock clock(DateTime(2026, 6, 1, 12, 0, 0));
    try {
        // With both arguments null the lifecycle manager is the one reported.
        AppCronManager missing(nullptr, nullptr);
        FAIL() << "made without a lifecycle manager";
    } catch (const Base::ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), "appLifecycleManager");
    }
    AppLifecycleManager& lifecycle = AppLifecycleManager::Make();
    try {
        AppCronManager missing(&lifecycle, nullptr);
        FAIL() << "made without a clock";
    } catch (const Base::ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), "cron");
    }

    // Takes over the inner clock but only borrows the lifecycle manager, which has to outlive it.
    auto cron = std::make_unique<AppCronManager>(&lifecycle, std::make_unique<CronManager>());
    // Subscribes on the wrapper, so the counts below also show that it passes on the inner clock's
    // events.
    Watch(*cron);
    EXPECT_FALSE(cron->IsRunnig());
    runner.RunFrames(1); // the app starts
    EXPECT_TRUE(cron->IsRunnig());
    clock.Advance(TimeSpan(0, 0, 3, 0));
    // The previous frame started the clock, and its first sample comes on this one.
    runner.RunFrames(1);
    EXPECT_EQ(Take().minutes, 1);

    runner.GetWorld().SetApplicationPaused(true);
    clock.Advance(TimeSpan(1, 0, 0, 0));
    runner.GetWorld().SetApplicationPaused(false); // sampled at once on the way back
    // No frame has run since the resume, so the day change must have been raised inside
    // SetApplicationPaused itself.
    const Changes back = Take();
    EXPECT_EQ(back.days, 1);
    EXPECT_EQ(cron->LastRunInLocalTime(), Engine::Clock::Now());

    runner.GetWorld().RequestQuit();
    runner.RunFrames(1);
    EXPECT_FALSE(cron->IsRunnig());

    // Gone before the lifecycle manager: it no longer listens.
    cron.reset();
    // Destroying the wrapper has to remove its handler, since the lifecycle manager lives on and
    // would otherwise call into a destroyed object at the next resume.
    EXPECT_EQ(lifecycle.AppResumed().Count(), 0U);
}
