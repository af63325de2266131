#pragma once

#include "engine/platform/IAnalyticsSink.h"

#include <string>

namespace Korvanel::Common::Analytics {

// A parameter value as the log shows it: text as it is, "true"/"false", integers in
// decimal, doubles in their shortest exact form ("0.99").
std::string AnalyticsValueText(const Engine::AnalyticsValue& value);

} // namespace Korvanel::Common::Analytics
