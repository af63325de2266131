#include "engine/platform/SystemInfo.h"

namespace Engine {

namespace {

SystemInfo* installed = nullptr;

} // namespace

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
    static SystemInfo builtIn(DeviceType::Desktop, "");
    return installed != nullptr ? *installed : builtIn;
}

SystemInfo* SystemInfo::SetCurrent(SystemInfo* info)
{
    SystemInfo* previous = installed;
    installed = info;
    return previous;
}

} // namespace Engine
