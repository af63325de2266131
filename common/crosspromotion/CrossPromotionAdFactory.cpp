/*
 * Maps an app number to its ad through a single switch, which decides both whether there is an ad
 * and which language it needs. The throwing method asks the optional one, so the two cannot
 * disagree.
 */
#include "common/crosspromotion/CrossPromotionAdFactory.h"

#include "base/Exceptions.h"
#include "common/interapp/InterAppHelper.h"

namespace Korvanel::Common::CrossPromotion::Impl {

using App::KorvanelGamesAppNumber;
using Localization::DeviceLanguage;

namespace {

CrossPromotionAd Make(KorvanelGamesAppNumber app, std::optional<DeviceLanguage> language)
{
    // The link is built from the app's package name, which a market link expects as its id.
    return CrossPromotionAd(app, language, "market://details?id=" + InterApp::InterAppHelper::GetPackageName(app));
}

} // namespace

CrossPromotionAd CrossPromotionAdFactory::MakeCrossPromotionAd(KorvanelGamesAppNumber appNumber)
{
    if (auto ad = GetCrossPromotionAdOrDefault(appNumber))
        return *ad;
    throw Base::InvalidOperationException("Received 'appNumber' not supported for current platform.");
}

std::optional<CrossPromotionAd> CrossPromotionAdFactory::GetCrossPromotionAdOrDefault(KorvanelGamesAppNumber appNumber)
{
    switch (appNumber) {
    case KorvanelGamesAppNumber::Tarnbel:
    case KorvanelGamesAppNumber::Quorith: return Make(appNumber, std::nullopt);
    case KorvanelGamesAppNumber::Selvane: return Make(appNumber, DeviceLanguage::Portuguese);
    case KorvanelGamesAppNumber::Ulmira: return Make(appNumber, DeviceLanguage::English);
    // Listed instead of using a default label, so that a compiler that warns of unhandled
    // enumerators points here when an app is added.
    case KorvanelGamesAppNumber::Vesko:
    case KorvanelGamesAppNumber::Mobrack:
    case KorvanelGamesAppNumber::Quillory: break;
    }
    // Also reached by a number that matches no enumerator.
    return std::nullopt;
}

} // namespace Korvanel::Common::CrossPromotion::Impl
