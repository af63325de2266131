/*
 * Forwards to the engine's installed-service holder for IAnalytics.
 */
#include "common/analytics/SharedAnalytics.h"

#include "common/analytics/NullAnalytics.h"
#include "engine/core/InstalledService.h"

namespace Korvanel::Common::Analytics {

API::IAnalytics& SharedAnalytics::Current()
{
    // Built on the first call and kept until the program exits, so the reference stays usable.
    static Impl::NullAnalytics none;
    return Engine::InstalledService<API::IAnalytics>::Or(none);
}

API::IAnalytics* SharedAnalytics::SetCurrent(API::IAnalytics* analytics)
{
    return Engine::InstalledService<API::IAnalytics>::Install(analytics);
}

} // namespace Korvanel::Common::Analytics
