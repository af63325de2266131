#pragma once

#include "base/TimeSpan.h"

#include <cstdint>
#include <string_view>

namespace Korvanel::Common::Analytics {

// Coarse range labels for event parameters, so that dashboards group similar values.
// Each bound is inclusive.
struct Filter {
    // "0-1min", "1-3min", ... "35-40min", then "40-Nmin".
    static std::string_view GetTimeElapsedInMinutesRange(::Base::TimeSpan timeElapsed);
    // "0-10" (negatives too), "11-50", "51-100", ... "1401-1500", "1501-2000", then "2000-N".
    static std::string_view GetPointsRange(std::int32_t points);
    // "0", "1-5" (negatives too), "6-10", ... "151-250", then "251-N".
    static std::string_view GetLevelsRange(std::int32_t levels);
};

} // namespace Korvanel::Common::Analytics
