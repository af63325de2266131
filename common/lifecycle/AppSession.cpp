/*
 * Formats a session for display, with its start time as ISO 8601.
 */
#include "common/lifecycle/AppSession.h"

namespace Korvanel::Common::Lifecycle::Impl {

std::string AppSession::ToString() const
{
    return "[AppSession: StartTime=" + startTime.ToIso8601() + "]";
}

} // namespace Korvanel::Common::Lifecycle::Impl
