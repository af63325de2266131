#pragma once

#include <functional>

namespace Korvanel::Common::UseCases::AskUserRatingOrFeedback::API {

// The two-step dialog: whether the player likes the app, then rating it or writing to the
// maker. Each answer is one of the callbacks handed over.
class IAskUserRatingOrFeedbackUseCaseOutputPort {
public:
    virtual ~IAskUserRatingOrFeedbackUseCaseOutputPort() = default;
    virtual void AskInitialFeedback(
        std::function<void()> onPositive, std::function<void()> onNegative, std::function<void()> onUnknown) = 0;
    virtual void ShowPositiveFeedbackActions(std::function<void()> onRateApp, std::function<void()> onSkip) = 0;
    virtual void ShowNegativeFeedbackActions(std::function<void()> onContact, std::function<void()> onSkip) = 0;
    virtual void Dismiss() = 0;
};

} // namespace Korvanel::Common::UseCases::AskUserRatingOrFeedback::API
