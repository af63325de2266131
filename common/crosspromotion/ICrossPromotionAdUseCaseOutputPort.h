#pragma once

#include "base/Event.h"
#include "common/crosspromotion/ICrossPromotionAd.h"

namespace Korvanel::Common::CrossPromotion::API {

// The banner's screen: shows one ad at a time and tells when it was tapped.
class ICrossPromotionAdUseCaseOutputPort {
public:
    virtual ~ICrossPromotionAdUseCaseOutputPort() = default;
    virtual ::Base::Event<>& AdClicked() = 0;
    virtual void ShowAd(const ICrossPromotionAd& crossPromotionAd) = 0;
    virtual void HideAd() = 0;
};

} // namespace Korvanel::Common::CrossPromotion::API
