#include "common/interapp/KorvanelGamesCompanyAndroid.h"

#include "common/utils/UrlEscape.h"

namespace Korvanel::Common::Company {

std::string KorvanelGamesCompanyAndroid::CanonicalName()
{
    return Utils::UrlEscape::Form(Name);
}

std::string KorvanelGamesCompanyAndroid::StoreURL()
{
    return "market://search?q=pub:" + CanonicalName();
}

} // namespace Korvanel::Common::Company
