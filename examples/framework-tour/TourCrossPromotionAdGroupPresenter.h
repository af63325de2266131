/*
 * Keeps a lookup table from app number to banner, filled from outside and read when an ad is to be
 * shown.
 */
#pragma once

#include "common/app/KorvanelGamesAppNumber.h"
#include "common/crosspromotion/UICrossPromotionAdGroupPresenterBase.h"

#include <map>

namespace Korvanel::Examples::FrameworkTour {

// The tour's banners, one per app; the template adds them.
class TourCrossPromotionAdGroupPresenter final : public Common::CrossPromotion::Impl::UICrossPromotionAdGroupPresenterBase {
public:
    void AddBanner(Common::App::KorvanelGamesAppNumber app, Common::CrossPromotion::Impl::UICrossPromotionAdPresenter& banner)
    {
        // A second banner for the same app replaces the first.
        banners[app] = &banner;
    }

protected:
    [[nodiscard]] Common::CrossPromotion::Impl::UICrossPromotionAdPresenter* GetCrossPromotionAdPresenter(
        const Common::CrossPromotion::API::ICrossPromotionAd& ad) override;

private:
    // Bare pointers: the banners belong to their objects and must outlive their use here.
    std::map<Common::App::KorvanelGamesAppNumber, Common::CrossPromotion::Impl::UICrossPromotionAdPresenter*> banners;
};

} // namespace Korvanel::Examples::FrameworkTour
