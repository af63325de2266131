/*
 * Wraps two calls to the Android runtime so that their standard exceptions end here as log
 * entries. Callers therefore see no error, only an empty version or an unchanged status bar.
 */
#include "common/device/AndroidNativeApplicationUtilsProxy.h"

#include "engine/core/Log.h"
#include "engine/platform/AndroidRuntime.h"

#include <exception>

namespace Korvanel::Common::Device {

std::string AndroidNativeApplicationUtilsProxy::GetAppVersion()
{
    try {
        // Fetching the runtime stands inside the try as well, so its failure is caught too.
        return Engine::AndroidRuntime::Current().AppVersionName();
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("GetAppVersion failed: ") + e.what());
    }
    return "";
}

void AndroidNativeApplicationUtilsProxy::ShowStatusBar()
{
    try {
        Engine::AndroidRuntime::Current().ShowStatusBar();
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("ShowStatusBar failed: ") + e.what());
    }
}

} // namespace Korvanel::Common::Device
