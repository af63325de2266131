#pragma once

#include "common/analytics/AnalyticsServiceBase.h"

namespace Korvanel::Common::Analytics::Console::Impl {

// Writes every report to the log as a line starting "[Analytics] ", for development builds
// that should not reach the analytics service.
class ConsoleAnalyticsDummy final : public Base::Impl::AnalyticsServiceBase {
public:
    using AnalyticsServiceBase::LogEvent;
    // "name (a:1, b:x)"; "name ()" without parameters.
    void LogEvent(std::string_view eventId, const API::EventData& eventData) override;
    // "Purchase:[Purchase: ...]".
    void LogPurchase(const API::Purchase& purchase) override;
    // "Screen:name".
    void LogScreen(std::string_view screenId) override;
    // "UserTag:name (value)".
    void SetUserTag(std::string_view tagId, std::string_view value) override;
};

} // namespace Korvanel::Common::Analytics::Console::Impl
