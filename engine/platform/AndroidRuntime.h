#pragma once

#include "engine/platform/IAndroidRuntime.h"

namespace Engine {

// The Android runtime the common layer calls. On a desktop it is a DesktopAndroidRuntime,
// which answers for the screen and the simulated device.
class AndroidRuntime {
public:
    // The one installed last, or a DesktopAndroidRuntime over Screen::Current() of the
    // moment of first use, with the environment's locale and no installed packages.
    static IAndroidRuntime& Current();
    // Installs `runtime` (not owned; nullptr goes back to the built-in one); returns the
    // previous one.
    static IAndroidRuntime* SetCurrent(IAndroidRuntime* runtime);
};

} // namespace Engine
