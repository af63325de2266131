/*
 * Turns button taps into the answers of a two-step dialog. Each question hands over its callbacks,
 * which are kept in members and replaced when that question is asked again; showing a step then
 * makes it the only visible one. A first-step tap just runs its callback and leaves the next step
 * to whoever handed it over, whereas a second-step tap runs its callback and then shows the
 * thanks, after which the end of the animation leads to the delayed Dismiss.
 */
#include "common/rating/UIAskUserRatingOrFeedbackPresenter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Animator.h"

namespace Korvanel::Common::UI::Presenters::AskUserRatingOrFeedback::Impl {

void UIAskUserRatingOrFeedbackPresenter::AskInitialFeedback(
    std::function<void()> onPositive, std::function<void()> onNegative, std::function<void()> /*onUnknown*/)
{
    initialPositive = std::move(onPositive);
    initialNegative = std::move(onNegative);
    if (dialog != nullptr)
        dialog->SetActive(true);
    // Dismiss turns off only the dialog itself, so the thanks of an earlier round may still be on
    // until this hides them.
    ShowStep(initialStep);
}

void UIAskUserRatingOrFeedbackPresenter::ShowPositiveFeedbackActions(std::function<void()> onRateApp, std::function<void()> onSkip)
{
    positiveRate = std::move(onRateApp);
    positiveSkip = std::move(onSkip);
    ShowStep(positiveStep);
}

void UIAskUserRatingOrFeedbackPresenter::ShowNegativeFeedbackActions(std::function<void()> onContact, std::function<void()> onSkip)
{
    negativeContact = std::move(onContact);
    negativeSkip = std::move(onSkip);
    ShowStep(negativeStep);
}

void UIAskUserRatingOrFeedbackPresenter::Dismiss()
{
    if (IsShown())
        dialog->SetActive(false);
}

bool UIAskUserRatingOrFeedbackPresenter::IsShown() const
{
    return dialog != nullptr && dialog->ActiveSelf();
}

void UIAskUserRatingOrFeedbackPresenter::HandleInitialPositiveButtonClicked()
{
    Run(initialPositive);
}

void UIAskUserRatingOrFeedbackPresenter::HandleInitialNegativeButtonClicked()
{
    Run(initialNegative);
}

void UIAskUserRatingOrFeedbackPresenter::HandlePositiveRateButtonClicked()
{
    // The callback goes first, so the thanks replace whatever step it may have shown.
    Run(positiveRate);
    ShowThanks();
}

void UIAskUserRatingOrFeedbackPresenter::HandlePositiveSkipButtonClicked()
{
    Run(positiveSkip);
    ShowThanks();
}

void UIAskUserRatingOrFeedbackPresenter::HandleNegativeContactButtonClicked()
{
    Run(negativeContact);
    ShowThanks();
}

void UIAskUserRatingOrFeedbackPresenter::HandleNegativeSkipButtonClicked()
{
    Run(negativeSkip);
    ShowThanks();
}

void UIAskUserRatingOrFeedbackPresenter::HandleThanksMessageShown()
{
    PerformAction([this] { Dismiss(); }, ThanksSeconds);
}

void UIAskUserRatingOrFeedbackPresenter::ShowStep(Engine::GameObject* step)
{
    for (Engine::GameObject* each : { initialStep, positiveStep, negativeStep }) {
        // With a null step no part matches, as null parts are skipped, and all three are hidden;
        // ShowThanks relies on this.
        if (each != nullptr)
            each->SetActive(each == step);
    }
    if (thanksMessage != nullptr)
        thanksMessage->SetActive(false);
}

void UIAskUserRatingOrFeedbackPresenter::ShowThanks()
{
    ShowStep(nullptr);
    if (thanksMessage != nullptr)
        thanksMessage->SetActive(true);
    if (thanksAnimator != nullptr)
        thanksAnimator->SetTrigger("Show");
}

void UIAskUserRatingOrFeedbackPresenter::Run(const std::function<void()>& callback)
{
    // A copy: the callback may replace the one it was kept in.
    if (const std::function<void()> copy = callback)
        copy();
}

} // namespace Korvanel::Common::UI::Presenters::AskUserRatingOrFeedback::Impl
