#pragma once

#include "common/interapp/InterAppLink.h"

#include <string_view>

namespace Korvanel::Common::InterApp {

// Asks the Android runtime (Engine::AndroidRuntime) about installed packages and opens
// links through Engine::Application's open-URL service.
class InterAppHelperAndroidProxy {
public:
    // False for an empty name, and when the runtime fails (logged).
    bool CanOpenApp(std::string_view packageName);
    // AppURL when the target package is installed, else ExternalURL.
    void OpenAppLink(const InterAppLink& link);
};

} // namespace Korvanel::Common::InterApp
