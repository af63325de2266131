#include "engine/platform/AndroidRuntime.h"

#include "engine/platform/DesktopAndroidRuntime.h"

namespace Engine {

namespace {

IAndroidRuntime* installed = nullptr;

} // namespace

IAndroidRuntime& AndroidRuntime::Current()
{
    if (installed != nullptr)
        return *installed;
    static DesktopAndroidRuntime builtIn(
        DesktopAndroidRuntime::Settings { DesktopAndroidRuntime::LocaleFromEnvironment(), {} }, Screen::Current());
    return builtIn;
}

IAndroidRuntime* AndroidRuntime::SetCurrent(IAndroidRuntime* runtime)
{
    IAndroidRuntime* previous = installed;
    installed = runtime;
    return previous;
}

} // namespace Engine
