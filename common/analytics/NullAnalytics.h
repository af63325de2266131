#pragma once

#include "common/analytics/AnalyticsServiceBase.h"

namespace Korvanel::Common::Analytics::Impl {

// Takes every report and keeps none: what reports reach before the app sets up analytics.
class NullAnalytics final : public Base::Impl::AnalyticsServiceBase {
};

} // namespace Korvanel::Common::Analytics::Impl
