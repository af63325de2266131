#pragma once

#include "common/interapp/InterAppLink.h"

namespace Korvanel::Common::InterApp {

// The maker's pages on the social networks (addresses in KorvanelGamesSettings).
struct InterAppLinkFactory {
    static InterAppLink MakeKorvanelGamesProfileOnFacebook();
    static InterAppLink MakeKorvanelGamesProfileOnTwitter();
    static InterAppLink MakeKorvanelGamesProfileOnInstagram();
};

} // namespace Korvanel::Common::InterApp
