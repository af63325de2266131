/*
 * Gives static access to the Android runtime's app functions by forwarding each call to one proxy,
 * which is built on first use and shared by all callers.
 */
#include "common/device/AndroidNativeApplicationUtils.h"

#include "common/device/AndroidNativeApplicationUtilsProxy.h"

namespace Korvanel::Common::Device {

namespace {

AndroidNativeApplicationUtilsProxy& Proxy()
{
    static AndroidNativeApplicationUtilsProxy proxy;
    return proxy;
}

} // namespace

std::string AndroidNativeApplicationUtils::GetAppVersion()
{
    return Proxy().GetAppVersion();
}

void AndroidNativeApplicationUtils::ShowStatusBar()
{
    Proxy().ShowStatusBar();
}

} // namespace Korvanel::Common::Device
