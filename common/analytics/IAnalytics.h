#pragma once

#include "common/analytics/Purchase.h"
#include "engine/platform/IAnalyticsSink.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace Korvanel::Common::Analytics::API {

// An event's parameters by name, in the order they were added.
using EventData = Engine::AnalyticsParameters;

// {{"id", "1"}, {"stars", std::int64_t {3}}} as event data.
inline EventData MakeEventData(std::initializer_list<std::pair<std::string, Engine::AnalyticsValue>> entries)
{
    EventData data;
    for (const auto& [name, value] : entries)
        data.set(name, value);
    return data;
}

// Where every module reports usage.
class IAnalytics {
public:
    virtual ~IAnalytics() = default;
    virtual void LogEvent(std::string_view eventId) = 0;
    virtual void LogEvent(std::string_view eventId, const EventData& eventData) = 0;
    virtual void LogPurchase(const Purchase& purchase) = 0;
    virtual void LogScreen(std::string_view screenId) = 0;
    virtual void SetUserTag(std::string_view tagId, std::string_view value) = 0;
};

} // namespace Korvanel::Common::Analytics::API
