/*
 * Supplies the cross-promotion base class with the app that the offers come from and the list of
 * ads to choose from, built anew on each call.
 */
#include "examples/framework-tour/TourCrossPromotionUseCase.h"

#include "common/crosspromotion/CrossPromotionAdFactory.h"

namespace Korvanel::Examples::FrameworkTour {

using Common::App::KorvanelGamesAppNumber;
using Common::CrossPromotion::Impl::CrossPromotionAd;
using Common::CrossPromotion::Impl::CrossPromotionAdFactory;

TourCrossPromotionUseCase::TourCrossPromotionUseCase(const Common::Localization::ISystemLanguageProvider* systemLanguageProvider,
    Common::Settings::API::IAppSettingsListener* appSettings, Common::CrossPromotion::API::ICrossPromotionAdUseCaseOutputPort* outputPort)
    : CrossPromotionAdUseCaseBase(systemLanguageProvider, appSettings, outputPort, false)
{
}

KorvanelGamesAppNumber TourCrossPromotionUseCase::Source() const
{
    return KorvanelGamesAppNumber::Quillory;
}

std::vector<CrossPromotionAd> TourCrossPromotionUseCase::CrossPromotionAds() const
{
    std::vector<CrossPromotionAd> ads;
    // Tries the app numbers 1 to 7 in order and leaves out those for which the factory has no ad.
    // An app numbered 8 would need a higher bound here.
    for (int number = 1; number <= 7; ++number) {
        if (auto ad = CrossPromotionAdFactory::GetCrossPromotionAdOrDefault(static_cast<KorvanelGamesAppNumber>(number)))
            ads.push_back(*ad);
    }
    return ads;
}

} // namespace Korvanel::Examples::FrameworkTour
