#pragma once

#include <string>

namespace Korvanel::Common::Device {

// The app's own facts from the Android runtime (Engine::AndroidRuntime), every call
// guarded: a failure is logged and gives the neutral answer.
class AndroidNativeApplicationUtilsProxy {
public:
    // The versionName of the app's package, or empty.
    std::string GetAppVersion();
    // Shows the status bar and leaves full-screen mode.
    void ShowStatusBar();
};

} // namespace Korvanel::Common::Device
