#pragma once

#include "common/crosspromotion/CrossPromotionAdUseCaseBase.h"

namespace Korvanel::Examples::FrameworkTour {

// The tour offers every app the factory has an ad for, on phones and tablets alike.
class TourCrossPromotionUseCase final : public Common::CrossPromotion::Impl::CrossPromotionAdUseCaseBase {
public:
    TourCrossPromotionUseCase(const Common::Localization::ISystemLanguageProvider* systemLanguageProvider,
        Common::Settings::API::IAppSettingsListener* appSettings,
        Common::CrossPromotion::API::ICrossPromotionAdUseCaseOutputPort* outputPort);

protected:
    [[nodiscard]] Common::App::KorvanelGamesAppNumber Source() const override;
    [[nodiscard]] std::vector<Common::CrossPromotion::Impl::CrossPromotionAd> CrossPromotionAds() const override;
};

} // namespace Korvanel::Examples::FrameworkTour
