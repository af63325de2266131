#pragma once

#include "common/cron/ICron.h"
#include "engine/tasks/Routine.h"
#include "engine/tasks/Task.h"

#include <string_view>

namespace Korvanel::Common::Cron::Impl {

// The clock task. While started, a task of the engine's task runner takes a sample of the
// local time (Engine::Clock::Now) every 60 seconds of game time; Run takes one at once.
// A sample raises MinuteChanged when the minutes part of the time since the last sample is
// not 0 or the minute of the hour differs, and DayChanged when its days part is not 0 or
// the day of the month differs; then it keeps the sample, also in the preference store
// under PreferencesKeyDateTimeNow (local ticks), so the first sample after a restart on a
// later day raises DayChanged. Needs an engine world for its task.
class CronManager : public API::ICron {
public:
    static constexpr std::string_view PreferencesKeyDateTimeNow = "com.korvanelgames.common.cron.DateTimeNow";
    static constexpr float TriggerInterval = 60000.0F;

    // The last sample is the stored one, else (also when it cannot be read, logged) now.
    CronManager();
    CronManager(const CronManager&) = delete;
    CronManager& operator=(const CronManager&) = delete;

    // Starts the periodic task: its first sample comes on the next frame. Nothing while
    // it runs; after a Stop, a new task is started.
    void Start() override;
    void Run() override;
    void Stop() override;
    [[nodiscard]] bool IsRunnig() const override { return periodicTask.Running(); }
    [[nodiscard]] Base::DateTime LastRunInLocalTime() const override { return dateTimeNow; }
    [[nodiscard]] float TriggerIntervalInMilliseconds() const override { return TriggerInterval; }
    Base::Event<>& DayChanged() override { return dayChanged; }
    Base::Event<>& MinuteChanged() override { return minuteChanged; }

protected:
    virtual void OnDayChanged();
    virtual void OnMinuteChanged();

private:
    Engine::Routine Sampling();
    void Sample(Base::DateTime v);

    Base::DateTime dateTimeNow;
    Base::Event<> dayChanged;
    Base::Event<> minuteChanged;
    Engine::Task periodicTask;
    bool periodicTaskStarted = false;
};

} // namespace Korvanel::Common::Cron::Impl
