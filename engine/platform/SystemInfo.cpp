/*
 * Describes the machine as a desktop without a model name, or as a handheld with the simulated
 * device's model.
 */
#include "engine/platform/SystemInfo.h"

#include "engine/core/InstalledService.h"

namespace Engine {

SystemInfo::SystemInfo(DeviceType type, std::string deviceModel)
    : type(type)
    , deviceModel(std::move(deviceModel))
{
}

SystemInfo SystemInfo::ForDevice(const std::optional<DeviceSimulation>& device)
{
    if (!device)
        return SystemInfo(DeviceType::Desktop, "");
    return SystemInfo(DeviceType::Handheld, device->model);
}

SystemInfo& SystemInfo::Current()
{
    // Built on the first call and kept until the program ends, so the reference stays valid after
    // returning.
    static SystemInfo builtIn(DeviceType::Desktop, "");
    return InstalledService<SystemInfo>::Or(builtIn);
}

SystemInfo* SystemInfo::SetCurrent(SystemInfo* info)
{
    return InstalledService<SystemInfo>::Install(info);
}

} // namespace Engine
