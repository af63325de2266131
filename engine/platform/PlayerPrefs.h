#pragma once

#include "engine/platform/IPlayerPrefs.h"

namespace Engine {

// The preference store the process uses, reached from everywhere like the engine's other
// platform services.
class PlayerPrefs {
public:
    // The one installed last, or a built-in store that lives in memory only.
    static IPlayerPrefs& Current();
    // Installs `store` (not owned; nullptr goes back to the built-in one); returns the
    // previous one, so a scope can put it back.
    static IPlayerPrefs* SetCurrent(IPlayerPrefs* store);
};

} // namespace Engine
