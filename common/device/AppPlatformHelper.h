#pragma once

#include "common/app/AppPlatform.h"

namespace Korvanel::Common::Device {

struct AppPlatformHelper {
    // The game is an Android app; the desktop build stands in for one.
    static constexpr App::AppPlatform CurrentAppPlatform() { return App::AppPlatform::Android; }
};

} // namespace Korvanel::Common::Device
