/*
 * Forwards both calls to one shared proxy.
 */
#include "common/interapp/InterAppHelperAndroid.h"

#include "common/interapp/InterAppHelperAndroidProxy.h"

namespace Korvanel::Common::InterApp {

namespace {

InterAppHelperAndroidProxy& Proxy()
{
    // A function-local static is built on the first call, and the language makes that safe from
    // several threads.
    static InterAppHelperAndroidProxy proxy;
    return proxy;
}

} // namespace

bool InterAppHelperAndroid::CanOpenApp(std::string_view packageName)
{
    return Proxy().CanOpenApp(packageName);
}

void InterAppHelperAndroid::OpenAppLink(const InterAppLink& link)
{
    Proxy().OpenAppLink(link);
}

} // namespace Korvanel::Common::InterApp
