#pragma once

#include "common/analytics/IAnalytics.h"

namespace Korvanel::Common::Analytics {

// The app's one analytics object, for the common layer's own reports (links, prompts).
// The app's context installs it when it prepares its analytics.
class SharedAnalytics {
public:
    // The one installed last, or one that keeps nothing.
    static API::IAnalytics& Current();
    // Installs `analytics` (not owned; nullptr goes back to the do-nothing one); returns
    // the previous one.
    static API::IAnalytics* SetCurrent(API::IAnalytics* analytics);
};

} // namespace Korvanel::Common::Analytics
