#pragma once

#include <optional>
#include <string>

namespace Korvanel::Common::InterApp {

// A page that opens in another app when it is installed, else on the web.
struct InterAppLink {
    // Opens inside the other app ("fb://page/...").
    std::string AppURL;
    // The same page on the web.
    std::string ExternalURL;
    // The Android package that handles AppURL; none when only the web address serves.
    std::optional<std::string> TargetPackageName;
};

} // namespace Korvanel::Common::InterApp
