/*
 * Decides whether a link opens in its app or on the web, and turns standard exceptions on the way
 * into log entries.
 */
#include "common/interapp/InterAppHelperAndroidProxy.h"

#include "engine/core/Log.h"
#include "engine/platform/AndroidRuntime.h"
#include "engine/platform/Application.h"

#include <exception>

namespace Korvanel::Common::InterApp {

bool InterAppHelperAndroidProxy::CanOpenApp(std::string_view packageName)
{
    if (packageName.empty())
        return false;
    try {
        return Engine::AndroidRuntime::Current().IsPackageInstalled(packageName);
    } catch (const std::exception& e) {
        Engine::Log::Warning("Package " + std::string(packageName) + " taken as not installed: " + e.what());
    }
    // Reached after a failed query: the package counts as missing, so OpenAppLink falls back to
    // the web address.
    return false;
}

void InterAppHelperAndroidProxy::OpenAppLink(const InterAppLink& link)
{
    try {
        // The && guards the dereference: without a target package CanOpenApp is not called.
        const bool inApp = link.TargetPackageName && CanOpenApp(*link.TargetPackageName);
        Engine::Application::Current().OpenURL(inApp ? link.AppURL : link.ExternalURL);
    } catch (const std::exception& e) {
        Engine::Log::Error("Opening " + link.ExternalURL + " failed: " + e.what());
    }
}

} // namespace Korvanel::Common::InterApp
