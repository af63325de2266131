/*
 * Finds the banner for an ad by its app number; an app without one gives null, and the lookup adds
 * no entry.
 */
#include "examples/framework-tour/TourCrossPromotionAdGroupPresenter.h"

namespace Korvanel::Examples::FrameworkTour {

Common::CrossPromotion::Impl::UICrossPromotionAdPresenter* TourCrossPromotionAdGroupPresenter::GetCrossPromotionAdPresenter(
    const Common::CrossPromotion::API::ICrossPromotionAd& ad)
{
    const auto found = banners.find(ad.AppNumber());
    return found != banners.end() ? found->second : nullptr;
}

} // namespace Korvanel::Examples::FrameworkTour
