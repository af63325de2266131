/*
 * Builds both kinds of notice with one function: the two templates differ in their presenter type,
 * object name and Placement. Each tree has a scrim and, over it, a panel with a message and a
 * dismiss button. The presenter gets both animators, whose "Show" and "Hide" triggers lead to the
 * fades, and hears from the panel's animator when either has ended. The fitter sets the panel's
 * height while the animator moves its position, so the two do not disturb each other.
 */
#include "layouts/notifications/NoticeLayout.h"

#include "base/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "layouts/kit/LayoutKit.h"
#include "layouts/notifications/NoticePanelFitter.h"
#include "gameplay/notifications/UINotificationCenterAlertPresenter.h"
#include "gameplay/notifications/UINotificationCenterBannerPresenter.h"

namespace Korvanel::Games::Quillory::Layouts {

using namespace Engine;
using UseCases::NotificationCenter::Impl::UINotificationCenterAlertPresenter;
using UseCases::NotificationCenter::Impl::UINotificationCenterBannerPresenter;
using UseCases::NotificationCenter::Impl::UINotificationCenterPresenterBase;

namespace {

constexpr float ShowSeconds = 0.25F;
constexpr float HideSeconds = 0.2F;
constexpr float Slide = 32.0F;

struct Placement {
    // Where the panel's top edge rests: anchors (x stretched between them) and offset.
    Vector2 anchorMin;
    Vector2 anchorMax;
    Vector2 rest;
    // The width (beyond the anchors' span) and the smallest height.
    Vector2 size;
    float textSize;
};

// A fade between two alphas on the object's group.
Animator& AddFader(GameObject& object, float shownAlpha)
{
    object.AddComponent<CanvasGroup>().SetAlpha(0.0F);
    auto& animator = object.AddComponent<Animator>();
    animator.AddState("Idle").AddTween(Tween::Alpha(0.0F, 0.0F, 0.0F));
    animator.AddState("Shown").AddTween(Tween::Alpha(0.0F, shownAlpha, ShowSeconds).Eased(Easing::EaseOut));
    animator.AddState("Hidden").AddTween(Tween::Alpha(shownAlpha, 0.0F, HideSeconds).Eased(Easing::EaseIn));
    animator.AddTransition("", "Show", "Shown");
    animator.AddTransition("", "Hide", "Hidden");
    return animator;
}

void BuildNotice(GameObject& root, UINotificationCenterPresenterBase& presenter, const Placement& placement)
{
    root.Transform().Stretch();

    // Dims the screen and holds its clicks while a dismissable notice waits for the
    // player; a faded-out group takes no clicks, so it is harmless at rest.
    GameObject& overlay = Cover(root, "Overlay");
    auto& scrim = overlay.AddComponent<Image>();
    // Opaque because the group's alpha does the dimming: the two multiply, so keeping the colour's
    // own alpha would apply it twice (0.5 would show as 0.25).
    scrim.SetColor(Style::ScrimColor.WithAlpha(1.0F));
    Animator& overlayAnimator = AddFader(overlay, Style::ScrimColor.a);

    GameObject& panel = root.AddChild("Panel");
    RectTransform& t = panel.Transform();
    t.SetAnchors(placement.anchorMin, placement.anchorMax);
    // The pivot is on the top edge, so the panel grows downwards when the fitter makes it taller,
    // and its resting position stays right.
    t.SetPivot({ 0.5F, 1.0F });
    t.SetAnchoredPosition(placement.rest);
    t.SetSizeDelta(placement.size);
    auto& background = panel.AddComponent<Image>();
    background.SetColor(Style::PanelColor);
    background.SetRaycastTarget(false);
    GameObject& accent = panel.AddChild("Accent");
    accent.Transform().SetAnchors({ 0.0F, 1.0F }, { 1.0F, 1.0F });
    accent.Transform().SetPivot({ 0.5F, 1.0F });
    accent.Transform().SetSizeDelta({ 0.0F, 4.0F });
    auto& accentImage = accent.AddComponent<Image>();
    accentImage.SetColor(Style::AccentColor);
    accentImage.SetRaycastTarget(false);

    // Across the panel, as tall as its lines; the fitter sizes both.
    GameObject& messageObject = panel.AddChild("Message");
    RectTransform& m = messageObject.Transform();
    m.SetAnchors({ 0.0F, 1.0F }, { 1.0F, 1.0F });
    m.SetPivot({ 0.5F, 1.0F });
    // Relative to the panel: 18 units off each side, so the 600-unit alert wraps its text at 564.
    // The height is left to the fitter.
    m.SetSizeDelta({ -2.0F * NoticePanelFitter::Padding, 0.0F });
    Text& message = AddLabel(messageObject, "", placement.textSize, TextAnchor::MiddleCenter, Style::PanelTextColor);

    GameObject& dismiss = Place(panel, "DismissButton", { 0.5F, 0.0F }, { 0.0F, NoticePanelFitter::Padding },
        { 220.0F, Style::TouchTarget });
    // A bottom pivot with an offset of Padding keeps the button's foot 18 units above the panel's,
    // however tall the panel gets.
    dismiss.Transform().SetPivot({ 0.5F, 0.0F });
    dismiss.AddComponent<Image>().SetColor(Style::AccentColor);
    dismiss.AddComponent<Button>().OnClick().AddListener(
        Base::Bind<&UINotificationCenterPresenterBase::HandleNotificationDismissButtonClicked>(&presenter));
    GameObject& dismissTitle = Cover(dismiss, "Title");
    Text& dismissText = AddLabel(dismissTitle, "", Style::ButtonSize, TextAnchor::MiddleCenter, Style::AccentTextColor);
    // Hidden before the fitter is added, so the first fit leaves no room for it.
    dismiss.SetActive(false);
    panel.AddComponent<NoticePanelFitter>(message, dismiss, placement.size.y);

    Animator& animator = AddFader(panel, 1.0F);
    // Y grows upwards: the panel comes down 32 units into place and goes back up when it hides.
    const Vector2 above = placement.rest + Vector2 { 0.0F, Slide };
    // AddFader has just added both states under these names, so the lookups here and below find
    // them.
    AnimatorState& shown = *animator.FindState("Shown");
    shown.AddTween(Tween::Position(above, placement.rest, ShowSeconds).Eased(Easing::EaseOut));
    // Only the panel's animator reports back, so the presenter is told once per fade, not a second
    // time for the scrim.
    shown.OnEnd().AddListener(Base::Bind<&UINotificationCenterPresenterBase::HandleNotificationShown>(&presenter));
    AnimatorState& hidden = *animator.FindState("Hidden");
    hidden.AddTween(Tween::Position(placement.rest, above, HideSeconds).Eased(Easing::EaseIn));
    hidden.OnEnd().AddListener(Base::Bind<&UINotificationCenterPresenterBase::HandleNotificationHidden>(&presenter));

    presenter.SetAnimator(&animator);
    presenter.SetMessage(&message);
    presenter.SetDismissButton(&dismiss);
    presenter.SetDismissButtonTitle(&dismissText);
    presenter.SetOverlayAnimator(&overlayAnimator);
}

} // namespace

Template NoticeLayout::AlertTemplate()
{
    return [](GameObject& root) {
        root.SetName("Alerts");
        auto& presenter = root.AddComponent<UINotificationCenterAlertPresenter>();
        // Both anchors are one point at 80% of the height, so the width is a plain 600.
        BuildNotice(root, presenter,
            { { 0.5F, 0.8F }, { 0.5F, 0.8F }, { 0.0F, 0.0F }, { 600.0F, 72.0F }, Style::BodySize });
    };
}

Template NoticeLayout::BannerTemplate()
{
    return [](GameObject& root) {
        root.SetName("Banners");
        auto& presenter = root.AddComponent<UINotificationCenterBannerPresenter>();
        // Anchored to both top corners: the negative width leaves a margin at each side, and the
        // offset leaves the same one above.
        BuildNotice(root, presenter,
            { { 0.0F, 1.0F }, { 1.0F, 1.0F }, { 0.0F, -Style::Margin }, { -2.0F * Style::Margin, 72.0F },
                Style::BodySize });
    };
}

} // namespace Korvanel::Games::Quillory::Layouts
