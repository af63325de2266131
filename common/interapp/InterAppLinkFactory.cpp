/*
 * Builds links to the maker's pages from the settings. In each link the AppURL scheme belongs to
 * the app named by the package, so the two must change together: the installed check on the
 * package decides whether AppURL is used.
 */
#include "common/interapp/InterAppLinkFactory.h"

#include "common/app/KorvanelGamesSettings.h"

namespace Korvanel::Common::InterApp {

namespace Settings = App::KorvanelGamesSettings;

InterAppLink InterAppLinkFactory::MakeKorvanelGamesProfileOnFacebook()
{
    return InterAppLink { "fb://page/" + std::string(Settings::FacebookPageId), std::string(Settings::FacebookPageWebURL),
        "com.facebook.katana" };
}

InterAppLink InterAppLinkFactory::MakeKorvanelGamesProfileOnTwitter()
{
    return InterAppLink { "twitter://user?screen_name=" + std::string(Settings::TwitterAccountName),
        std::string(Settings::TwitterWebURL), "com.twitter.android" };
}

InterAppLink InterAppLinkFactory::MakeKorvanelGamesProfileOnInstagram()
{
    return InterAppLink { "instagram://user?username=" + std::string(Settings::InstagramAccountName),
        std::string(Settings::InstagramWebURL), "com.instagram.android" };
}

} // namespace Korvanel::Common::InterApp
