/*
 * Measures the time to a Sunday 14:00 at least 48 hours ahead.
 */
#include "common/timing/TimeSpanHelper.h"

#include "common/timing/DateTimeExtensions.h"
#include "engine/platform/Clock.h"

namespace Korvanel::Common::Timing {

Base::TimeSpan TimeSpanHelper::MakeTimeSpanForNextSundayAt14Hr(bool respect48InactivityInterval)
{
    (void)respect48InactivityInterval;
    return MakeTimeSpanForNextSundayAt14Hr(Engine::Clock::Now());
}

Base::TimeSpan TimeSpanHelper::MakeTimeSpanForNextSundayAt14Hr(Base::DateTime now)
{
    // On a Sunday the week starts that same day, so this gives the following Sunday.
    const Base::DateTime next = DateTimeExtensions::StartOfWeek(now, Base::DayOfWeek::Sunday).AddDays(7).AddHours(14);
    Base::TimeSpan span = next - now;
    // Friday 15:00 is 47 hours away and becomes 215; exactly 48 hours stays.
    if (span < Base::TimeSpan(0, 48, 0, 0))
        span += Base::TimeSpan(7, 0, 0, 0);
    return span;
}

} // namespace Korvanel::Common::Timing
