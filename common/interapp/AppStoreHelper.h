#pragma once

#include "common/app/KorvanelGamesAppNumber.h"

#include <string_view>

namespace Korvanel::Common::InterApp {

// Store pages for review requests and the maker's catalogue, over one AppStoreHelperAndroid
// made on first use.
struct AppStoreHelper {
    // The app's store page. Throws Base::InvalidOperationException for an app without a
    // package identifier.
    static void OpenAppReviews(App::KorvanelGamesAppNumber app);
    // The store page of the app with this bundle identifier (an app's own, from its
    // descriptor), escaped so that it stays the page's one identifier.
    static void OpenAppReviews(std::string_view bundleId);
    // The maker's publisher search, whichever app asks.
    static void OpenAllApps(App::KorvanelGamesAppNumber srcApp);
};

} // namespace Korvanel::Common::InterApp
