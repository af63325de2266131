/*
 * Writes an ad's three fields as one line of text; without a required language it ends in
 * "RequiredLanguage=]".
 */
#include "common/crosspromotion/CrossPromotionAd.h"

namespace Korvanel::Common::CrossPromotion::Impl {

std::string CrossPromotionAd::ToString() const
{
    return "[CrossPromotionAd: AppNumber=" + App::ToString(appNumber) + ", StoreURL=" + storeURL + ", RequiredLanguage="
        + (requiredLanguage ? std::string(Localization::DeviceLanguages::Name(*requiredLanguage)) : std::string()) + "]";
}

} // namespace Korvanel::Common::CrossPromotion::Impl
