#pragma once

#include "base/OrderedMap.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace Engine {

// A value of an analytics event parameter.
using AnalyticsValue = std::variant<bool, std::int64_t, double, std::string>;
// An event's parameters by name, in the order they were added.
using AnalyticsParameters = Base::OrderedMap<std::string, AnalyticsValue>;

// The platform's analytics service: takes custom events made of a name and parameters.
// It never throws; an event it cannot keep is logged and dropped.
class IAnalyticsSink {
public:
    virtual ~IAnalyticsSink() = default;
    virtual void LogCustomEvent(std::string_view name, const AnalyticsParameters& parameters) = 0;
};

} // namespace Engine
