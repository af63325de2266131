/*
 * Hands out the process's preference store: the installed one, or a function-local in-memory store
 * built on the first call to Current.
 */
#include "engine/platform/PlayerPrefs.h"

#include "engine/core/InstalledService.h"
#include "engine/platform/MemoryPlayerPrefs.h"

namespace Engine {

IPlayerPrefs& PlayerPrefs::Current()
{
    static MemoryPlayerPrefs builtIn;
    return InstalledService<IPlayerPrefs>::Or(builtIn);
}

IPlayerPrefs* PlayerPrefs::SetCurrent(IPlayerPrefs* store)
{
    return InstalledService<IPlayerPrefs>::Install(store);
}

} // namespace Engine
