#pragma once

#include "base/Event.h"
#include "common/usecases/UIPresenterBase.h"

namespace Engine {
class GameObject;
}

namespace Korvanel::Common::CrossPromotion::Impl {

// The banner of one app: shows and hides its banner object (set by the template, hidden at
// rest), whose button is bound to HandleBannerButtonClicked.
class UICrossPromotionAdPresenter final : public UI::Presenters::Base::Impl::UIPresenterBase {
public:
    void SetBanner(Engine::GameObject* value) { banner = value; }

    // Raised (empty arguments) when the banner is tapped.
    ::Base::Event<>& AdClicked() { return adClicked; }
    void Show();
    void Hide();
    [[nodiscard]] bool IsShown() const;

    void HandleBannerButtonClicked();

private:
    void OnAdClicked();

    Engine::GameObject* banner = nullptr;
    ::Base::Event<> adClicked;
};

} // namespace Korvanel::Common::CrossPromotion::Impl
