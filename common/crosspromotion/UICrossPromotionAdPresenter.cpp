/*
 * Switches one banner object on and off and turns its button's clicks into the AdClicked event.
 * Until a banner is set, Show and Hide do nothing and IsShown answers false.
 */
#include "common/crosspromotion/UICrossPromotionAdPresenter.h"

#include "engine/core/GameObject.h"

namespace Korvanel::Common::CrossPromotion::Impl {

void UICrossPromotionAdPresenter::Show()
{
    if (banner != nullptr)
        banner->SetActive(true);
}

void UICrossPromotionAdPresenter::Hide()
{
    if (banner != nullptr)
        banner->SetActive(false);
}

bool UICrossPromotionAdPresenter::IsShown() const
{
    return banner != nullptr && banner->ActiveSelf();
}

void UICrossPromotionAdPresenter::HandleBannerButtonClicked()
{
    OnAdClicked();
}

void UICrossPromotionAdPresenter::OnAdClicked()
{
    adClicked.Raise(this, ::Base::EventArgs::Empty);
}

} // namespace Korvanel::Common::CrossPromotion::Impl
