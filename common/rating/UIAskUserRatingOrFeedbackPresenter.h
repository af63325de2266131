#pragma once

#include "common/rating/IAskUserRatingOrFeedbackUseCaseOutputPort.h"
#include "common/usecases/UIPresenterBase.h"

#include <functional>

namespace Engine {
class Animator;
class GameObject;
} // namespace Engine

namespace Korvanel::Common::UI::Presenters::AskUserRatingOrFeedback::Impl {

// The rating-or-feedback dialog. Its template sets the parts: the dialog (hidden at rest),
// its three steps (the question, the offer to rate, the offer to write) and the thank-you
// message with its animator, whose "Show" state ends in HandleThanksMessageShown. An
// answer of the second step shows the thanks; the dialog closes 2.5 seconds after they are
// shown. The presenter's own object stays active while the dialog is hidden.
class UIAskUserRatingOrFeedbackPresenter final : public Presenters::Base::Impl::UIPresenterBase,
                                                 public UseCases::AskUserRatingOrFeedback::API::IAskUserRatingOrFeedbackUseCaseOutputPort {
public:
    static constexpr float ThanksSeconds = 2.5F;

    void SetDialog(Engine::GameObject* value) { dialog = value; }
    void SetInitialStep(Engine::GameObject* value) { initialStep = value; }
    void SetPositiveStep(Engine::GameObject* value) { positiveStep = value; }
    void SetNegativeStep(Engine::GameObject* value) { negativeStep = value; }
    void SetThanksMessage(Engine::GameObject* message, Engine::Animator* animator)
    {
        thanksMessage = message;
        thanksAnimator = animator;
    }

    // The unknown answer is not kept: this dialog has no way to give it.
    void AskInitialFeedback(
        std::function<void()> onPositive, std::function<void()> onNegative, std::function<void()> onUnknown) override;
    void ShowPositiveFeedbackActions(std::function<void()> onRateApp, std::function<void()> onSkip) override;
    void ShowNegativeFeedbackActions(std::function<void()> onContact, std::function<void()> onSkip) override;
    // Hides the dialog when it is shown.
    void Dismiss() override;

    [[nodiscard]] bool IsShown() const;

    void HandleInitialPositiveButtonClicked();
    void HandleInitialNegativeButtonClicked();
    void HandlePositiveRateButtonClicked();
    void HandlePositiveSkipButtonClicked();
    void HandleNegativeContactButtonClicked();
    void HandleNegativeSkipButtonClicked();
    void HandleThanksMessageShown();

private:
    // Shows `step` alone (none for the thanks).
    void ShowStep(Engine::GameObject* step);
    void ShowThanks();
    // Runs a kept callback, if one is set; the callback may hand over new ones.
    static void Run(const std::function<void()>& callback);

    std::function<void()> initialPositive;
    std::function<void()> initialNegative;
    std::function<void()> positiveRate;
    std::function<void()> positiveSkip;
    std::function<void()> negativeContact;
    std::function<void()> negativeSkip;
    Engine::GameObject* dialog = nullptr;
    Engine::GameObject* initialStep = nullptr;
    Engine::GameObject* positiveStep = nullptr;
    Engine::GameObject* negativeStep = nullptr;
    Engine::GameObject* thanksMessage = nullptr;
    Engine::Animator* thanksAnimator = nullptr;
};

} // namespace Korvanel::Common::UI::Presenters::AskUserRatingOrFeedback::Impl
