#pragma once

#include "common/analytics/IAnalytics.h"

#include <memory>
#include <vector>

namespace Korvanel::Common::Analytics::Impl {

// Passes every report on to each of its services, in list order, with the same arguments.
// An error a service raises stops the pass and reaches the caller.
class AnalyticsProxy final : public API::IAnalytics {
public:
    using Services = std::vector<std::shared_ptr<API::IAnalytics>>;

    // Throws Base::ArgumentNullException("services") when an entry is missing.
    explicit AnalyticsProxy(Services services);

    void LogEvent(std::string_view eventId) override;
    void LogEvent(std::string_view eventId, const API::EventData& eventData) override;
    void LogPurchase(const API::Purchase& purchase) override;
    void LogScreen(std::string_view screenId) override;
    void SetUserTag(std::string_view tagId, std::string_view value) override;

    [[nodiscard]] const Services& AllServices() const { return services; }

private:
    Services services;
};

} // namespace Korvanel::Common::Analytics::Impl
