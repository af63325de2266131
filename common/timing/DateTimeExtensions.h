#pragma once

#include "base/DateTime.h"

namespace Korvanel::Common::Timing {

struct DateTimeExtensions {
    // Midnight of the last `startOfWeek` on or before `dt`'s day, of `dt`'s kind.
    [[nodiscard]] static Base::DateTime StartOfWeek(Base::DateTime dt, Base::DayOfWeek startOfWeek);
};

} // namespace Korvanel::Common::Timing
