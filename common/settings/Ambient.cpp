/*
 * Turns an ambient into text; a value outside both cases leaves the switch, so 2 gives "2".
 */
#include "common/settings/Ambient.h"

namespace Korvanel::Common::Settings::Impl::Http {

std::string ToString(Ambient ambient)
{
    switch (ambient) {
    case Ambient::Live: return "Live";
    case Ambient::Staging: return "Staging";
    }
    return std::to_string(static_cast<std::int32_t>(ambient));
}

} // namespace Korvanel::Common::Settings::Impl::Http
