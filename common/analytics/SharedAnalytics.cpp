#include "common/analytics/SharedAnalytics.h"

#include "common/analytics/NullAnalytics.h"

namespace Korvanel::Common::Analytics {

namespace {

API::IAnalytics* installed = nullptr;

} // namespace

API::IAnalytics& SharedAnalytics::Current()
{
    static Impl::NullAnalytics none;
    return installed != nullptr ? *installed : none;
}

API::IAnalytics* SharedAnalytics::SetCurrent(API::IAnalytics* analytics)
{
    API::IAnalytics* previous = installed;
    installed = analytics;
    return previous;
}

} // namespace Korvanel::Common::Analytics
