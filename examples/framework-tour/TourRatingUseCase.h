#pragma once

#include "common/rating/AskUserRatingOrFeedbackUseCase.h"

#include <string_view>

namespace Korvanel::Examples::FrameworkTour {

// When the tour asks for a rating: after the third completed round, never again once the
// player chose to rate, otherwise ten rounds and three days after the last time, and not
// within a month of a mail.
class TourRatingUseCase final : public Common::UseCases::AskUserRatingOrFeedback::Impl::AskUserRatingOrFeedbackUseCase {
public:
    static constexpr std::string_view RoundsCompletedKey = "FrameworkTour.TourRatingUseCase.RoundsCompleted";
    static constexpr std::int32_t FirstRound = 3;
    static constexpr std::int32_t RoundsBetween = 10;

    TourRatingUseCase(Common::App::IApplication* app, Common::App::ContactInfo contactInfo,
        Common::Analytics::API::IAnalytics* analytics,
        Common::UseCases::AskUserRatingOrFeedback::API::IAskUserRatingOrFeedbackUseCaseOutputPort* outputPort)
        : AskUserRatingOrFeedbackUseCase(app, std::move(contactInfo), analytics, outputPort)
    {
    }

    // A round was completed (one that was not ended too soon).
    static void CountCompletedRound();
    [[nodiscard]] std::int32_t CompletedGames() const override;

protected:
    void UpdateState() override;
};

} // namespace Korvanel::Examples::FrameworkTour
