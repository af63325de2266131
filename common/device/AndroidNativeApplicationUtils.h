#pragma once

#include <string>

namespace Korvanel::Common::Device {

struct AndroidNativeApplicationUtils {
    // The app's version name, or empty when the runtime cannot tell (logged).
    static std::string GetAppVersion();
    static void ShowStatusBar();
};

} // namespace Korvanel::Common::Device
