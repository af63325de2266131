#pragma once

#include "common/device/AndroidNativeApplicationUtils.h"

#include <string>

namespace Korvanel::Common::Device {

// The app's version for everything that shows or sends it.
struct ApplicationUtils {
    static std::string AppVersion() { return AndroidNativeApplicationUtils::GetAppVersion(); }
};

} // namespace Korvanel::Common::Device
