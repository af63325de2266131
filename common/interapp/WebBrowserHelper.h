#pragma once

#include <string_view>

namespace Korvanel::Common::InterApp {

struct WebBrowserHelper {
    static constexpr bool InAppWebBrowserSupported() { return true; }
    // Through Engine::Application's open-URL service.
    static void OpenURL(std::string_view url);
};

} // namespace Korvanel::Common::InterApp
