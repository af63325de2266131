/*
 * Maps the tablet answer to one of two device types, so a desktop counts as a Phone.
 */
#include "common/device/DeviceTypeHelper.h"

#include "common/device/DeviceHelper.h"

namespace Korvanel::Common::Device {

App::DeviceType DeviceTypeHelper::CurrentDeviceType()
{
    return DeviceHelper::IsTablet() ? App::DeviceType::Tablet : App::DeviceType::Phone;
}

} // namespace Korvanel::Common::Device
