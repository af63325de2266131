#pragma once

#include <string_view>

namespace Korvanel::Common::InterApp {

// Opens Android store pages through Engine::Application's open-URL service.
class AppStoreHelperAndroid {
public:
    // "market://details?id=<packageName>".
    void OpenAppReviews(std::string_view packageName);
    // The store's search for the maker's apps.
    void OpenAllApps();
};

} // namespace Korvanel::Common::InterApp
