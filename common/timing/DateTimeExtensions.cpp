/*
 * Steps back from a date to the midnight that opens its week.
 */
#include "common/timing/DateTimeExtensions.h"

namespace Korvanel::Common::Timing {

Base::DateTime DateTimeExtensions::StartOfWeek(Base::DateTime dt, Base::DayOfWeek startOfWeek)
{
    int diff = static_cast<int>(dt.DayOfWeek()) - static_cast<int>(startOfWeek);
    // A difference of -1 becomes 6, so the step never goes forward.
    if (diff < 0)
        diff += 7;
    return dt.Date().AddDays(-diff);
}

} // namespace Korvanel::Common::Timing
