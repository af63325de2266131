#pragma once

#include "common/app/KorvanelGamesAppNumber.h"
#include "common/interapp/InterAppLink.h"

#include <string>
#include <string_view>

namespace Korvanel::Common::InterApp {

// Sends the player out of the game: to the store pages of the maker's other apps, to the
// social pages and to a feedback mail, each with an analytics event (to
// Analytics::SharedAnalytics). Every address opens through Engine::Application's open-URL
// service.
struct InterApp {
    // Logs the cross-promotion, then opens the app's store page. Throws
    // Base::InvalidOperationException for an app without a package identifier.
    static void OpenApp(App::KorvanelGamesAppNumber app);
    static void OpenSolitaire() { OpenApp(App::KorvanelGamesAppNumber::Tarnbel); }
    static void OpenQuorith() { OpenApp(App::KorvanelGamesAppNumber::Quorith); }
    static void OpenUlmira() { OpenApp(App::KorvanelGamesAppNumber::Ulmira); }
    static void OpenQuillory() { OpenApp(App::KorvanelGamesAppNumber::Quillory); }

    // "crossPromotion" with "platform" and "id" (the app number's name).
    static void LogOpenApp(App::KorvanelGamesAppNumber app);
    // "market://details?id=<package>".
    static void OpenAppStorePage(App::KorvanelGamesAppNumber app);

    // The game's community group, always on the web.
    static void OpenCommunity();
    // The maker's page, in the Facebook app when it is installed.
    static void OpenKorvanelGamesFacebook();
    // "sendFeedback", then the feedback mail.
    static void OpenContact();
    static void OpenURL(std::string_view url);

    static InterAppLink MakeQuilloryGroupOnFacebook();
    // The mail to the support address, its subject naming the version and the platform.
    static std::string MakeFeedbackMailURL();
    static std::string MakePlatform() { return "Android"; }
};

} // namespace Korvanel::Common::InterApp
