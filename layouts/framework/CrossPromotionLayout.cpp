/*
 * Builds a promotion strip as an object tree under a given group and wires it to its presenter.
 * The presenter sits on a holder that is left active, while the strip is a child that starts
 * inactive, so hiding the strip does not switch off its presenter. One Button on the strip handles
 * the clicks for everything drawn on it.
 */
#include "layouts/framework/CrossPromotionLayout.h"

#include "common/crosspromotion/UICrossPromotionAdPresenter.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "layouts/kit/LayoutKit.h"

namespace Korvanel::Common::Layouts {

using namespace Korvanel::Games::Quillory::Layouts;
using CrossPromotion::Impl::UICrossPromotionAdPresenter;
using Engine::GameObject;
using Engine::TextAnchor;

CrossPromotion::Impl::UICrossPromotionAdPresenter& CrossPromotionLayout::AddBanner(
    GameObject& group, std::string objectName, const Look& look, const std::string& action)
{
    GameObject& holder = group.AddChild(std::move(objectName));
    holder.Transform().Stretch();
    auto& presenter = holder.AddComponent<UICrossPromotionAdPresenter>();

    GameObject& banner = holder.AddChild("Banner");
    // Anchored to both bottom corners with no extra width, so the strip is as wide as the holder;
    // the bottom pivot makes its Height extend upwards from the edge.
    banner.Transform().SetAnchors({ 0.0F, 0.0F }, { 1.0F, 0.0F });
    banner.Transform().SetPivot({ 0.5F, 0.0F });
    banner.Transform().SetSizeDelta({ 0.0F, Height });
    banner.AddComponent<Engine::Image>().SetColor(Style::PanelColor);
    banner.AddComponent<Engine::Button>().OnClick().AddListener(
        Base::Bind<&UICrossPromotionAdPresenter::HandleBannerButtonClicked>(&presenter));
    GameObject& stripe = banner.AddChild("Stripe");
    stripe.Transform().SetAnchors({ 0.0F, 1.0F }, { 1.0F, 1.0F });
    stripe.Transform().SetPivot({ 0.5F, 1.0F });
    stripe.Transform().SetSizeDelta({ 0.0F, 3.0F });
    auto& stripeImage = stripe.AddComponent<Engine::Image>();
    stripeImage.SetColor(look.color);
    // Turned off here, as on the mark and the action box, so that these decorations do not come
    // between a tap and the banner's Button.
    stripeImage.SetRaycastTarget(false);

    // A gap of 16 above and below the mark: 96 - 32 leaves a square of 64.
    constexpr float Mark = Height - 2.0F * 16.0F;
    GameObject& mark = Place(banner, "Mark", { 0.0F, 0.5F }, { Style::Margin, 0.0F }, { Mark, Mark });
    auto& markImage = mark.AddComponent<Engine::Image>();
    markImage.SetColor(look.color);
    markImage.SetRaycastTarget(false);
    // An empty name gives an empty initial, since substr accepts position 0 even then.
    AddLabel(Cover(mark, "Initial"), "<b>" + look.name.substr(0, 1) + "</b>", Style::TitleSize, TextAnchor::MiddleCenter,
        Style::AccentTextColor);

    // The words begin after a margin, the mark and a second margin, so at two margins plus 64. On
    // the right they stop short of the action box and a margin on either side of it.
    constexpr float TextLeft = Style::Margin * 2.0F + Mark;
    constexpr float ActionWidth = 180.0F;
    GameObject& words = banner.AddChild("Words");
    words.Transform().Stretch();
    words.Transform().SetOffsetMin({ TextLeft, 12.0F });
    words.Transform().SetOffsetMax({ -(ActionWidth + Style::Margin * 2.0F), -12.0F });
    GameObject& name = words.AddChild("Name");
    name.Transform().SetAnchors({ 0.0F, 0.5F }, { 1.0F, 1.0F });
    name.Transform().SetSizeDelta({ 0.0F, 0.0F });
    AddLabel(name, "<b>" + look.name + "</b>", Style::BodySize, TextAnchor::MiddleLeft, Style::PanelTextColor);
    GameObject& line = words.AddChild("Tagline");
    line.Transform().SetAnchors({ 0.0F, 0.0F }, { 1.0F, 0.5F });
    line.Transform().SetSizeDelta({ 0.0F, 0.0F });
    AddLabel(line, look.tagline, Style::BodySize * 0.8F, TextAnchor::MiddleLeft, Style::PanelTextColor.WithAlpha(0.75F));

    GameObject& get = Place(banner, "Get", { 1.0F, 0.5F }, { -Style::Margin, 0.0F }, { ActionWidth, Style::TouchTarget });
    auto& getImage = get.AddComponent<Engine::Image>();
    getImage.SetColor(Style::AccentColor);
    getImage.SetRaycastTarget(false);
    AddLabel(Cover(get, "Title"), action, Style::ButtonSize, TextAnchor::MiddleCenter, Style::AccentTextColor);

    // Hidden only after the whole tree is built; the presenter gets the finished banner to show
    // later.
    banner.SetActive(false);
    presenter.SetBanner(&banner);
    return presenter;
}

} // namespace Korvanel::Common::Layouts
