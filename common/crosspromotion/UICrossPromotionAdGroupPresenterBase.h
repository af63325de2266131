#pragma once

#include "common/crosspromotion/ICrossPromotionAdUseCaseOutputPort.h"
#include "common/crosspromotion/UICrossPromotionAdPresenter.h"
#include "common/usecases/UIPresenterBase.h"

namespace Korvanel::Common::CrossPromotion::Impl {

// The banner's screen for the use case: one banner of the app's banners at a time. An
// app's specialisation says which banner shows which ad.
class UICrossPromotionAdGroupPresenterBase : public UI::Presenters::Base::Impl::UIPresenterBase,
                                             public API::ICrossPromotionAdUseCaseOutputPort {
public:
    // Raised (sender: the group) when the banner shown is tapped.
    ::Base::Event<>& AdClicked() override { return adClicked; }
    // Hides the banner shown, then shows the ad's (none when the app has no banner for it).
    void ShowAd(const API::ICrossPromotionAd& crossPromotionAd) override;
    void HideAd() override;

    [[nodiscard]] UICrossPromotionAdPresenter* CurrentPresenter() const { return current; }

protected:
    // The banner of the ad, or null.
    [[nodiscard]] virtual UICrossPromotionAdPresenter* GetCrossPromotionAdPresenter(const API::ICrossPromotionAd& ad) = 0;
    void OnDestroy() override;

private:
    void HandleAdClicked(const void* sender, const ::Base::EventArgs& e);
    void OnAdClicked();

    UICrossPromotionAdPresenter* current = nullptr;
    ::Base::Event<> adClicked;
};

} // namespace Korvanel::Common::CrossPromotion::Impl
