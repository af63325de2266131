#pragma once

#include "common/analytics/AnalyticsServiceBase.h"
#include "engine/platform/IAnalyticsSink.h"

#include <string>

namespace Korvanel::Common::Analytics::Service::Impl {

// Hands reports to the platform's analytics service as custom events, with the names
// shaped the way the service's dashboards expect: the event name starts in lower case
// ("GameOver" -> "gameOver"), parameter names lose their dots and become lower snake case
// ("Level.Stars" -> "level_stars"). Never raises: an event that cannot be sent is logged
// and dropped.
class ServiceAnalytics final : public Base::Impl::AnalyticsServiceBase {
public:
    // Reports to Engine::AnalyticsSink::Current() as it is at each report.
    ServiceAnalytics() = default;
    // Reports to `sink` (not owned; must outlive this object).
    explicit ServiceAnalytics(Engine::IAnalyticsSink& sink)
        : sink(&sink)
    {
    }

    using AnalyticsServiceBase::LogEvent;
    void LogEvent(std::string_view eventId, const API::EventData& eventData) override;
    // "transaction.completed" with the product and source identifiers.
    void LogPurchase(const API::Purchase& purchase) override;
    // "screen.<name>".
    void LogScreen(std::string_view screenId) override;
    // "tag.<name>" with the parameter "value".
    void SetUserTag(std::string_view tagId, std::string_view value) override;

    [[nodiscard]] static std::string ShapeEventName(std::string_view eventId);
    [[nodiscard]] static std::string ShapeParameterName(std::string_view name);

private:
    Engine::IAnalyticsSink* sink = nullptr;
};

} // namespace Korvanel::Common::Analytics::Service::Impl
