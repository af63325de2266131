#pragma once

#include "common/interapp/InterAppLink.h"

#include <string_view>

namespace Korvanel::Common::InterApp {

// The Android side of InterAppHelper, over one InterAppHelperAndroidProxy made on first use.
struct InterAppHelperAndroid {
    static bool CanOpenApp(std::string_view packageName);
    static void OpenAppLink(const InterAppLink& link);
};

} // namespace Korvanel::Common::InterApp
