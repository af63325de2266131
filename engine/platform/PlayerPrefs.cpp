#include "engine/platform/PlayerPrefs.h"

#include "engine/platform/MemoryPlayerPrefs.h"

namespace Engine {

namespace {

IPlayerPrefs* installed = nullptr;

} // namespace

IPlayerPrefs& PlayerPrefs::Current()
{
    static MemoryPlayerPrefs builtIn;
    return installed != nullptr ? *installed : builtIn;
}

IPlayerPrefs* PlayerPrefs::SetCurrent(IPlayerPrefs* store)
{
    IPlayerPrefs* previous = installed;
    installed = store;
    return previous;
}

} // namespace Engine
