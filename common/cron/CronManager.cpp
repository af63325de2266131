/*
 * Samples the local time, compares it with the previous sample, raises the change events and
 * stores the new sample. The periodic task and Run both go through Sample, so they share one last
 * sample and a change told by one is not told again by the other. The constructor takes that last
 * sample from the preference store.
 */
#include "common/cron/CronManager.h"

#include "common/utils/PreferencesHelper.h"
#include "engine/core/Log.h"
#include "engine/platform/Clock.h"
#include "engine/tasks/WaitForSeconds.h"

#include <string>

namespace Korvanel::Common::Cron::Impl {

namespace {

using Utils::PreferencesHelper;

Base::DateTime StoredSampleOrNow()
{
    // The helper logs a failing store or a value that is no number, and gives none.
    const std::optional<std::int64_t> ticks
        = PreferencesHelper::GetNullableLong(CronManager::PreferencesKeyDateTimeNow);
    // Checked before the DateTime is built; a value out of range is logged and replaced by now, so
    // no change is told for the time before.
    if (ticks && *ticks >= Base::DateTime::MinTicks && *ticks <= Base::DateTime::MaxTicks)
        return Base::DateTime(*ticks, Base::DateTime::Kind::Local);
    if (ticks)
        Engine::Log::Error("CronManager: the stored sample " + std::to_string(*ticks) + " is no date");
    return Engine::Clock::Now();
}

} // namespace

CronManager::CronManager()
    : dateTimeNow(StoredSampleOrNow())
    , periodicTask(Sampling(), false)
{
}

void CronManager::Start()
{
    if (periodicTask.Running())
        return;
    // A task runs its routine once; a clock started again gets a new one.
    if (periodicTaskStarted)
        periodicTask = Engine::Task(Sampling(), false);
    periodicTaskStarted = true;
    periodicTask.Start();
}

void CronManager::Run()
{
    Sample(Engine::Clock::Now());
}

void CronManager::Stop()
{
    periodicTask.Stop();
}

Engine::Routine CronManager::Sampling()
{
    while (periodicTask.Running()) {
        Sample(Engine::Clock::Now());
        // The wait is in seconds: 60000 / 1000 = 60.
        co_await Engine::WaitForSeconds(TriggerInterval / 1000.0F);
    }
}

void CronManager::Sample(Base::DateTime v)
{
    // Both tests are needed. From 23:59:30 to 00:00:30 the span has 0 days, but the day of the
    // month differs; from 5 March to 5 April the day is the same, but the span has 31 days.
    const Base::TimeSpan span = v - dateTimeNow;
    if (span.Minutes() != 0 || dateTimeNow.Minute() != v.Minute())
        OnMinuteChanged();
    if (span.Days() != 0 || dateTimeNow.Day() != v.Day())
        OnDayChanged();
    // Until here a handler reading LastRunInLocalTime gets the previous sample.
    dateTimeNow = v;
    PreferencesHelper::SetLong(PreferencesKeyDateTimeNow, v.Ticks());
}

void CronManager::OnDayChanged()
{
    dayChanged.Raise(this, Base::EventArgs::Empty);
}

void CronManager::OnMinuteChanged()
{
    minuteChanged.Raise(this, Base::EventArgs::Empty);
}

} // namespace Korvanel::Common::Cron::Impl
