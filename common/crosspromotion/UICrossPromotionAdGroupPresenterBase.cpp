/*
 * Keeps at most one banner on screen and passes its taps on as the group's own event. The group
 * listens to a banner only while it is current: ShowAd subscribes, HideAd unsubscribes.
 */
#include "common/crosspromotion/UICrossPromotionAdGroupPresenterBase.h"

#include "base/Delegate.h"

namespace Korvanel::Common::CrossPromotion::Impl {

void UICrossPromotionAdGroupPresenterBase::ShowAd(const API::ICrossPromotionAd& crossPromotionAd)
{
    // Releases the previous banner first; without this, showing the same banner twice would add
    // the handler twice.
    HideAd();
    current = GetCrossPromotionAdPresenter(crossPromotionAd);
    if (current == nullptr)
        return;
    current->AdClicked() += ::Base::Bind<&UICrossPromotionAdGroupPresenterBase::HandleAdClicked>(this);
    current->Show();
}

void UICrossPromotionAdGroupPresenterBase::HideAd()
{
    // Makes repeated calls harmless, as ShowAd and OnDestroy call this whether or not a banner is
    // up.
    if (current == nullptr)
        return;
    current->Hide();
    current->AdClicked() -= ::Base::Bind<&UICrossPromotionAdGroupPresenterBase::HandleAdClicked>(this);
    current = nullptr;
}

void UICrossPromotionAdGroupPresenterBase::OnDestroy()
{
    // A banner that outlives the group must not call it any more.
    HideAd();
}

void UICrossPromotionAdGroupPresenterBase::HandleAdClicked(const void*, const ::Base::EventArgs&)
{
    OnAdClicked();
}

void UICrossPromotionAdGroupPresenterBase::OnAdClicked()
{
    adClicked.Raise(this, ::Base::EventArgs::Empty);
}

} // namespace Korvanel::Common::CrossPromotion::Impl
