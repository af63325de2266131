#pragma once

#include "common/app/KorvanelGamesAppNumber.h"
#include "common/interapp/InterAppLink.h"

#include <string>

namespace Korvanel::Common::InterApp {

struct InterAppHelper {
    // Whether the app is installed. Throws Base::InvalidOperationException as GetPackageName.
    static bool CanOpenApp(App::KorvanelGamesAppNumber app);
    static void OpenAppLink(const InterAppLink& link);
    // The app's Android package identifier. Throws Base::InvalidOperationException for an
    // app without one (Mobrack) and for a number that is no app.
    static std::string GetPackageName(App::KorvanelGamesAppNumber app);
    // Does nothing, for any number: the maker's apps are reached through their store pages
    // (InterApp::OpenApp).
    static void OpenApp(App::KorvanelGamesAppNumber app);
};

} // namespace Korvanel::Common::InterApp
