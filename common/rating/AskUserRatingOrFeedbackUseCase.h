#pragma once

#include "base/DateTime.h"
#include "common/analytics/IAnalytics.h"
#include "common/app/ContactInfo.h"
#include "common/context/IApplication.h"
#include "common/rating/IAskUserRatingOrFeedbackUseCase.h"
#include "common/rating/IAskUserRatingOrFeedbackUseCaseOutputPort.h"
#include "common/usecases/UseCaseBase.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

namespace Korvanel::Common::UseCases::AskUserRatingOrFeedback::Impl {

// The two-step rating-or-feedback prompt. An app's specialisation says how many games the
// player has completed and decides in UpdateState (with the stored times of the last
// prompt, rating and mail) whether the prompt is due. A yes leads to the app's store page,
// a no to a mail to the maker; each final answer logs "PromptedFeedback" with the answers
// given to this object so far. The store page and the mail open 0.15 seconds after the tap,
// on the task runner; an answer that comes after the use case has gone does nothing.
class AskUserRatingOrFeedbackUseCase : public UseCases::Base::Impl::UseCaseBase, public API::IAskUserRatingOrFeedbackUseCase {
public:
    static constexpr std::string_view LastShownCompletedGamesKey
        = "mobi.korvanelgames.common.AskUserRatingOrFeedbackUseCase.lastShownCompletedGames";
    static constexpr std::string_view LastShownTimeKey = "mobi.korvanelgames.common.AskUserRatingOrFeedbackUseCase.lastShownTime";
    static constexpr std::string_view LastRatedTimeKey = "mobi.korvanelgames.common.AskUserRatingOrFeedbackUseCase.lastRatedTime";
    static constexpr std::string_view LastContactedTimeKey
        = "mobi.korvanelgames.common.AskUserRatingOrFeedbackUseCase.lastContactedTime";
    // How long after a tap the store page or the mail opens.
    static constexpr float ActionDelaySeconds = 0.15F;

    ~AskUserRatingOrFeedbackUseCase() override;
    AskUserRatingOrFeedbackUseCase(const AskUserRatingOrFeedbackUseCase&) = delete;
    AskUserRatingOrFeedbackUseCase& operator=(const AskUserRatingOrFeedbackUseCase&) = delete;

    void Start() override;
    bool ExecuteIfReady() override;
    void Stop() override;
    // Nothing to listen to.
    void RegisterForEvents() override { }
    void UnregisterForEvents() override { }
    [[nodiscard]] bool WillExecute() const override { return willExecute; }

    // The answers given to this object so far; never cleared.
    [[nodiscard]] bool Positive() const { return positive; }
    [[nodiscard]] bool Negative() const { return negative; }
    [[nodiscard]] bool Rated() const { return rated; }
    [[nodiscard]] bool Contacted() const { return contacted; }
    [[nodiscard]] bool Skipped() const { return skipped; }
    [[nodiscard]] bool Unknown() const { return unknown; }

protected:
    // Throws Base::ArgumentNullException naming "app", "analytics" or "outputPort" for none;
    // the three must outlive the use case.
    AskUserRatingOrFeedbackUseCase(App::IApplication* app, App::ContactInfo contactInfo,
        Analytics::API::IAnalytics* analytics, API::IAskUserRatingOrFeedbackUseCaseOutputPort* outputPort);

    [[nodiscard]] virtual std::int32_t CompletedGames() const = 0;
    // Sets WillExecute.
    virtual void UpdateState() = 0;
    // Asks the first question and notes that the prompt was shown.
    virtual void AskUserFeedback();

    void SetWillExecute(bool value) { willExecute = value; }

    // What earlier prompts left in the store: the completed games when the prompt was last
    // shown (0 when never), and the UTC times of the last prompt, rating and mail.
    [[nodiscard]] static std::int64_t LastShownCompletedGames();
    [[nodiscard]] static std::optional<::Base::DateTime> LastShownTime();
    [[nodiscard]] static std::optional<::Base::DateTime> LastRatedTime();
    [[nodiscard]] static std::optional<::Base::DateTime> LastContactedTime();
    // The current UTC time (Engine::Clock).
    [[nodiscard]] static ::Base::DateTime Now();

private:
    // A callback that runs `step` on this object while it lives.
    std::function<void()> Callback(void (AskUserRatingOrFeedbackUseCase::*step)());

    void HandleInitialPositive();
    void HandleInitialNegative();
    void HandleRate();
    void HandleContact();
    void HandleSkip();
    void HandleUnknown();
    void RateApp();
    void ContactMaker();
    void LogOutcome();

    bool willExecute = false;
    bool positive = false;
    bool negative = false;
    bool rated = false;
    bool contacted = false;
    bool skipped = false;
    bool unknown = false;
    App::IApplication* app;
    App::ContactInfo contactInfo;
    Analytics::API::IAnalytics* analytics;
    API::IAskUserRatingOrFeedbackUseCaseOutputPort* outputPort;
    // Cleared when the use case goes; callbacks and delayed steps hold it weakly.
    std::shared_ptr<AskUserRatingOrFeedbackUseCase*> self;
};

} // namespace Korvanel::Common::UseCases::AskUserRatingOrFeedback::Impl
