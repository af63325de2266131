#pragma once

#include "engine/platform/DeviceSimulation.h"
#include "engine/platform/DeviceType.h"

#include <optional>
#include <string>

namespace Engine {

// What the machine is: its kind and its model name.
class SystemInfo {
public:
    SystemInfo(DeviceType type, std::string deviceModel);
    // A desktop with no model name, or the simulated device when there is one.
    static SystemInfo ForDevice(const std::optional<DeviceSimulation>& device);

    [[nodiscard]] DeviceType Type() const { return type; }
    [[nodiscard]] bool IsHandheld() const { return type == DeviceType::Handheld; }
    // Empty when the platform gives none.
    [[nodiscard]] const std::string& DeviceModel() const { return deviceModel; }

    // The one installed last, or a desktop with no model name.
    static SystemInfo& Current();
    // Installs `info` (not owned; nullptr goes back to the built-in one); returns the previous one.
    static SystemInfo* SetCurrent(SystemInfo* info);

private:
    DeviceType type;
    std::string deviceModel;
};

} // namespace Engine
