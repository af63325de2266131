#pragma once

#include "common/analytics/IAnalytics.h"

namespace Korvanel::Common::Analytics::Base::Impl {

// The base of the analytics back-ends: an event without data is an event with empty data,
// and every other report is ignored unless a back-end takes it.
class AnalyticsServiceBase : public API::IAnalytics {
public:
    void LogEvent(std::string_view eventId) override;
    void LogEvent(std::string_view, const API::EventData&) override { }
    void LogPurchase(const API::Purchase&) override { }
    void LogScreen(std::string_view) override { }
    void SetUserTag(std::string_view, std::string_view) override { }
};

} // namespace Korvanel::Common::Analytics::Base::Impl
