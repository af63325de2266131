#pragma once

#include "common/app/KorvanelGamesAppNumber.h"

namespace Korvanel::Common::InterApp {

// Store pages for review requests and the maker's catalogue, over one AppStoreHelperAndroid
// made on first use.
struct AppStoreHelper {
    // The app's store page. Throws Base::InvalidOperationException for an app without a
    // package identifier.
    static void OpenAppReviews(App::KorvanelGamesAppNumber app);
    // The maker's publisher search, whichever app asks.
    static void OpenAllApps(App::KorvanelGamesAppNumber srcApp);
};

} // namespace Korvanel::Common::InterApp
