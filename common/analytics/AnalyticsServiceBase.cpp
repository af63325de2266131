/*
 * Routes events without data into the virtual two-argument LogEvent, so overriding that covers
 * both.
 */
#include "common/analytics/AnalyticsServiceBase.h"

namespace Korvanel::Common::Analytics::Base::Impl {

void AnalyticsServiceBase::LogEvent(std::string_view eventId)
{
    LogEvent(eventId, API::EventData {});
}

} // namespace Korvanel::Common::Analytics::Base::Impl
