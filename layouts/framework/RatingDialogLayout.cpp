/*
 * Builds the rating dialog as a template: a root with the presenter, and under it a dialog holding
 * a scrim and a panel. The panel carries three question steps and a thank-you message, all in the
 * same area and all inactive at first. Button clicks and the end of the thank-you fade go to the
 * presenter, which is handed each part at the end so that it can switch between them.
 */
#include "layouts/framework/RatingDialogLayout.h"

#include "common/rating/UIAskUserRatingOrFeedbackPresenter.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "layouts/framework/FrameworkLayoutKit.h"
#include "layouts/kit/LayoutKit.h"

namespace Korvanel::Common::Layouts {

using namespace Korvanel::Games::Quillory::Layouts;
using Engine::GameObject;
using Engine::TextAnchor;
using Presenter = UI::Presenters::AskUserRatingOrFeedback::Impl::UIAskUserRatingOrFeedbackPresenter;

namespace {

constexpr Engine::Vector2 PanelSize { 620.0F, 300.0F };
// Two buttons share a row: 2 x 270 is 540, so the 620 wide panel leaves 80 for the step's two side
// margins and the gap between the buttons.
constexpr Engine::Vector2 ButtonSize { 270.0F, Style::TouchTarget };

// One step: its message above, the quiet choice at the left and the primary one at the
// right.
GameObject& AddStep(GameObject& panel, std::string name, std::string message, std::string quiet,
    Base::Delegate<void()> onQuiet, std::string primary, Base::Delegate<void()> onPrimary)
{
    GameObject& step = Cover(panel, std::move(name), Style::Margin);
    GameObject& text = step.AddChild("Message");
    text.Transform().SetAnchors({ 0.0F, 0.0F }, { 1.0F, 1.0F });
    // Raises the message's lower edge to one margin above the buttons, so that long text is
    // centred clear of them.
    text.Transform().SetOffsetMin({ 0.0F, ButtonSize.y + Style::Margin });
    text.Transform().SetOffsetMax({ 0.0F, 0.0F });
    AddLabel(text, std::move(message), Style::TitleSize, TextAnchor::MiddleCenter, Style::PanelTextColor);
    AddButton(step, "Quiet", { 0.0F, 0.0F }, {}, ButtonSize, std::move(quiet), false, onQuiet);
    AddButton(step, "Primary", { 1.0F, 0.0F }, {}, ButtonSize, std::move(primary), true, onPrimary);
    // The steps cover the same area and would overlap, so each waits inactive until it is wanted.
    step.SetActive(false);
    return step;
}

} // namespace

Engine::Template RatingDialogLayout::Template(Texts texts)
{
    // The lambda owns its copy of the texts and, not being mutable, can only copy from them. The
    // same template can therefore be applied repeatedly, and `notNow` can serve two steps.
    return [texts = std::move(texts)](GameObject& root) {
        root.SetName("RatingDialog");
        root.Transform().Stretch();
        auto& presenter = root.AddComponent<Presenter>();

        // Everything visible hangs below this object and not directly below the root, so hiding it
        // leaves the presenter on the root active.
        GameObject& dialog = Cover(root, "Dialog");
        // Dims the screen and holds its clicks while the dialog waits for an answer.
        Cover(dialog, "Scrim").AddComponent<Engine::Image>().SetColor(Style::ScrimColor);
        GameObject& panel = Place(dialog, "Panel", { 0.5F, 0.5F }, {}, PanelSize);
        // Opaque: the screen behind must not show through the question.
        panel.AddComponent<Engine::Image>().SetColor(Style::PanelColor.WithAlpha(1.0F));
        GameObject& accent = panel.AddChild("Accent");
        accent.Transform().SetAnchors({ 0.0F, 1.0F }, { 1.0F, 1.0F });
        accent.Transform().SetPivot({ 0.5F, 1.0F });
        accent.Transform().SetSizeDelta({ 0.0F, 4.0F });
        accent.AddComponent<Engine::Image>().SetColor(Style::AccentColor);

        // AddStep takes the quiet choice with its handler first, then the primary one: here "no"
        // goes to the left and "yes" to the right.
        GameObject& question = AddStep(panel, "Question", texts.question, texts.no,
            Base::Bind<&Presenter::HandleInitialNegativeButtonClicked>(&presenter), texts.yes,
            Base::Bind<&Presenter::HandleInitialPositiveButtonClicked>(&presenter));
        GameObject& rate = AddStep(panel, "Rate", texts.ratePrompt, texts.notNow,
            Base::Bind<&Presenter::HandlePositiveSkipButtonClicked>(&presenter), texts.rate,
            Base::Bind<&Presenter::HandlePositiveRateButtonClicked>(&presenter));
        GameObject& write = AddStep(panel, "Write", texts.writePrompt, texts.notNow,
            Base::Bind<&Presenter::HandleNegativeSkipButtonClicked>(&presenter), texts.write,
            Base::Bind<&Presenter::HandleNegativeContactButtonClicked>(&presenter));

        GameObject& thanks = Cover(panel, "Thanks", Style::Margin);
        AddLabel(thanks, "<b>" + texts.thanks + "</b>", Style::TitleSize * 1.5F, TextAnchor::MiddleCenter, Style::AccentColor);
        // Starts transparent, as in the Idle state, so that activating the object shows nothing
        // before the fade.
        thanks.AddComponent<Engine::CanvasGroup>().SetAlpha(0.0F);
        auto& fade = thanks.AddComponent<Engine::Animator>();
        fade.AddState("Idle").AddTween(Engine::Tween::Alpha(0.0F, 0.0F, 0.0F));
        // The listener runs when the fade ends, 0.25 seconds after it starts, so the presenter
        // hears of the message once it is fully visible.
        fade.AddState("Shown")
            .AddTween(Engine::Tween::Alpha(0.0F, 1.0F, ThanksFadeSeconds).Eased(Engine::Easing::EaseOut))
            .OnEnd()
            .AddListener(Base::Bind<&Presenter::HandleThanksMessageShown>(&presenter));
        fade.AddTransition("", "Show", "Shown");
        thanks.SetActive(false);
        dialog.SetActive(false);

        presenter.SetDialog(&dialog);
        presenter.SetInitialStep(&question);
        presenter.SetPositiveStep(&rate);
        presenter.SetNegativeStep(&write);
        // The presenter needs both: the object, which is inactive, and the animator, which starts
        // the fade on "Show".
        presenter.SetThanksMessage(&thanks, &fade);
    };
}

} // namespace Korvanel::Common::Layouts
