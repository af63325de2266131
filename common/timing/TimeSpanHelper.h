#pragma once

#include "base/DateTime.h"
#include "base/TimeSpan.h"

namespace Korvanel::Common::Timing {

struct TimeSpanHelper {
    // From the local time now (Engine::Clock) to the coming Sunday at 14:00, a week later
    // when that is less than 48 hours away. The flag is kept for callers; it changes
    // nothing.
    [[nodiscard]] static Base::TimeSpan MakeTimeSpanForNextSundayAt14Hr(bool respect48InactivityInterval);
    // The same from a given local time.
    [[nodiscard]] static Base::TimeSpan MakeTimeSpanForNextSundayAt14Hr(Base::DateTime now);
};

} // namespace Korvanel::Common::Timing
