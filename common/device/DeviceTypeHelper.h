#pragma once

#include "common/app/DeviceType.h"

namespace Korvanel::Common::Device {

struct DeviceTypeHelper {
    // Tablet when DeviceHelper::IsTablet(), else Phone.
    static App::DeviceType CurrentDeviceType();
};

} // namespace Korvanel::Common::Device
