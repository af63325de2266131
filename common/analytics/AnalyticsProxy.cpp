/*
 * Hands each report, synchronously and on the caller's thread, to a list of services fixed at
 * construction.
 */
#include "common/analytics/AnalyticsProxy.h"

#include "base/Exceptions.h"

#include <algorithm>

namespace Korvanel::Common::Analytics::Impl {

AnalyticsProxy::AnalyticsProxy(Services services)
    : services(std::move(services))
{
    // The parameter of the same name has been moved from by now, so the check has to read the
    // member through this->services. An empty list passes, and reports then go nowhere.
    if (std::any_of(this->services.begin(), this->services.end(), [](const auto& s) { return s == nullptr; }))
        throw ::Base::ArgumentNullException("services");
}

void AnalyticsProxy::LogEvent(std::string_view eventId)
{
    // Services receive the two-argument call with empty data; their own one-argument overload is
    // not used.
    LogEvent(eventId, API::EventData {});
}

void AnalyticsProxy::LogEvent(std::string_view eventId, const API::EventData& eventData)
{
    for (const auto& service : services)
        service->LogEvent(eventId, eventData);
}

void AnalyticsProxy::LogPurchase(const API::Purchase& purchase)
{
    for (const auto& service : services)
        service->LogPurchase(purchase);
}

void AnalyticsProxy::LogScreen(std::string_view screenId)
{
    for (const auto& service : services)
        service->LogScreen(screenId);
}

void AnalyticsProxy::SetUserTag(std::string_view tagId, std::string_view value)
{
    for (const auto& service : services)
        service->SetUserTag(tagId, value);
}

} // namespace Korvanel::Common::Analytics::Impl
