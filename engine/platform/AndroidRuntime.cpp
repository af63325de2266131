#include "engine/platform/AndroidRuntime.h"

#include "engine/core/InstalledService.h"
#include "engine/platform/DesktopAndroidRuntime.h"

namespace Engine {

IAndroidRuntime& AndroidRuntime::Current()
{
    // Checked first, so that an installed runtime keeps the built-in one from being constructed.
    if (auto* service = InstalledService<IAndroidRuntime>::Get())
        return *service;
    static DesktopAndroidRuntime builtIn(
        DesktopAndroidRuntime::Settings { DesktopAndroidRuntime::LocaleFromEnvironment(), {} }, Screen::Current());
    return builtIn;
}

IAndroidRuntime* AndroidRuntime::SetCurrent(IAndroidRuntime* runtime)
{
    return InstalledService<IAndroidRuntime>::Install(runtime);
}

} // namespace Engine
