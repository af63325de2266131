#pragma once

#include "engine/platform/IAnalyticsSink.h"

namespace Engine {

// The platform analytics service the process reports to.
class AnalyticsSink {
public:
    // The one installed last, or a built-in one that keeps nothing.
    static IAnalyticsSink& Current();
    // Installs `sink` (not owned; nullptr goes back to the built-in one); returns the
    // previous one.
    static IAnalyticsSink* SetCurrent(IAnalyticsSink* sink);
};

} // namespace Engine
