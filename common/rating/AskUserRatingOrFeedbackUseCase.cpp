/*
 * Asks the user for an opinion and leads the answer to a store review, a mail or nothing.
 * ExecuteIfReady shows the first question through outputPort; a positive answer offers RateApp, a
 * negative one ContactMaker, and both offer a skip. The steps are handed out as callbacks and
 * collect flags, and a finished path ends in LogOutcome, which sends the flags as one event. Times
 * and the game count go to the preference store.
 */
#include "common/rating/AskUserRatingOrFeedbackUseCase.h"

#include "base/Exceptions.h"
#include "common/interapp/AppStoreHelper.h"
#include "common/interapp/EmailHelper.h"
#include "common/utils/PreferencesHelper.h"
#include "engine/core/Log.h"
#include "engine/platform/Clock.h"

#include <exception>

namespace Korvanel::Common::UseCases::AskUserRatingOrFeedback::Impl {

using Utils::PreferencesHelper;

namespace {

// Checks a dependency within the initialiser list, so construction stops with the parameter's name
// before a null pointer is stored.
template <typename T>
T* Required(T* value, const char* name)
{
    if (value == nullptr)
        throw ::Base::ArgumentNullException(name);
    return value;
}

std::optional<::Base::DateTime> StoredTime(std::string_view key)
{
    const auto ticks = PreferencesHelper::GetNullableLong(key);
    // A value outside the DateTime range reads as if the event had never happened, without a log
    // line.
    if (!ticks || *ticks < ::Base::DateTime::MinTicks || *ticks > ::Base::DateTime::MaxTicks)
        return std::nullopt;
    return ::Base::DateTime(*ticks, ::Base::DateTime::Kind::Utc);
}

void StoreNow(std::string_view key)
{
    PreferencesHelper::SetNullableLong(key, Engine::Clock::UtcNow().Ticks());
}

} // namespace

AskUserRatingOrFeedbackUseCase::AskUserRatingOrFeedbackUseCase(App::IApplication* app, App::ContactInfo contactInfo,
    Analytics::API::IAnalytics* analytics, API::IAskUserRatingOrFeedbackUseCaseOutputPort* outputPort)
    : app(Required(app, "app"))
    , contactInfo(std::move(contactInfo))
    , analytics(Required(analytics, "analytics"))
    , outputPort(Required(outputPort, "outputPort"))
    , self(std::make_shared<AskUserRatingOrFeedbackUseCase*>(this))
{
}

// Empties the shared cell, so a callback that runs from here on finds null and skips its step.
AskUserRatingOrFeedbackUseCase::~AskUserRatingOrFeedbackUseCase()
{
    *self = nullptr;
}

void AskUserRatingOrFeedbackUseCase::Start()
{
    UpdateState();
}

bool AskUserRatingOrFeedbackUseCase::ExecuteIfReady()
{
    if (!WillExecute())
        return false;
    AskUserFeedback();
    return WillExecute();
}

void AskUserRatingOrFeedbackUseCase::Stop()
{
    if (WillExecute())
        outputPort->Dismiss();
    willExecute = false;
}

void AskUserRatingOrFeedbackUseCase::AskUserFeedback()
{
    outputPort->AskInitialFeedback(Callback(&AskUserRatingOrFeedbackUseCase::HandleInitialPositive),
        Callback(&AskUserRatingOrFeedbackUseCase::HandleInitialNegative), Callback(&AskUserRatingOrFeedbackUseCase::HandleUnknown));
    // Recorded once the question is handed to the port, whatever the answer, so a question left
    // unanswered also counts as shown.
    PreferencesHelper::SetLong(LastShownCompletedGamesKey, CompletedGames());
    StoreNow(LastShownTimeKey);
}

std::int64_t AskUserRatingOrFeedbackUseCase::LastShownCompletedGames()
{
    return PreferencesHelper::GetLong(LastShownCompletedGamesKey);
}

std::optional<::Base::DateTime> AskUserRatingOrFeedbackUseCase::LastShownTime()
{
    return StoredTime(LastShownTimeKey);
}

std::optional<::Base::DateTime> AskUserRatingOrFeedbackUseCase::LastRatedTime()
{
    return StoredTime(LastRatedTimeKey);
}

std::optional<::Base::DateTime> AskUserRatingOrFeedbackUseCase::LastContactedTime()
{
    return StoredTime(LastContactedTimeKey);
}

::Base::DateTime AskUserRatingOrFeedbackUseCase::Now()
{
    return Engine::Clock::UtcNow();
}

// Wraps a step so that the port may keep the callback longer than this object lives. The callback
// holds only a weak reference to the cell with the object's address: after destruction the lock
// fails or the address is null, and the call does nothing.
std::function<void()> AskUserRatingOrFeedbackUseCase::Callback(void (AskUserRatingOrFeedbackUseCase::*step)())
{
    return [weak = std::weak_ptr<AskUserRatingOrFeedbackUseCase*>(self), step] {
        if (const auto alive = weak.lock(); alive && *alive != nullptr)
            ((*alive)->*step)();
    };
}

void AskUserRatingOrFeedbackUseCase::HandleInitialPositive()
{
    positive = true;
    outputPort->ShowPositiveFeedbackActions(
        Callback(&AskUserRatingOrFeedbackUseCase::HandleRate), Callback(&AskUserRatingOrFeedbackUseCase::HandleSkip));
}

void AskUserRatingOrFeedbackUseCase::HandleInitialNegative()
{
    negative = true;
    outputPort->ShowNegativeFeedbackActions(
        Callback(&AskUserRatingOrFeedbackUseCase::HandleContact), Callback(&AskUserRatingOrFeedbackUseCase::HandleSkip));
}

void AskUserRatingOrFeedbackUseCase::HandleRate()
{
    // The action is passed on with a delay, so this object may be gone before RateApp is due; the
    // Callback wrapper covers that case.
    PerformAction(Callback(&AskUserRatingOrFeedbackUseCase::RateApp), ActionDelaySeconds);
}

void AskUserRatingOrFeedbackUseCase::HandleContact()
{
    PerformAction(Callback(&AskUserRatingOrFeedbackUseCase::ContactMaker), ActionDelaySeconds);
}

void AskUserRatingOrFeedbackUseCase::HandleSkip()
{
    // Reached from both branches; the positive or negative flag set earlier tells in the event
    // which answer came before the skip.
    skipped = true;
    LogOutcome();
}

void AskUserRatingOrFeedbackUseCase::HandleUnknown()
{
    unknown = true;
    LogOutcome();
}

void AskUserRatingOrFeedbackUseCase::RateApp()
{
    InterApp::AppStoreHelper::OpenAppReviews(app->BundleID());
    analytics->LogEvent("AppRated", Analytics::API::MakeEventData({ { "CompletedGames", std::int64_t { CompletedGames() } } }));
    StoreNow(LastRatedTimeKey);
    // Must be set before LogOutcome, which reads the flags at that moment; a pleased user who goes
    // on to rate gives Positive and Rated as true.
    rated = true;
    LogOutcome();
}

void AskUserRatingOrFeedbackUseCase::ContactMaker()
{
    try {
        // The time is stored only when SendEmail returns true. An exception is caught here so that
        // the outcome below is still logged.
        if (InterApp::EmailHelper::SendEmail(contactInfo))
            StoreNow(LastContactedTimeKey);
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("AskUserRatingOrFeedbackUseCase: the feedback mail failed: ") + e.what());
    }
    contacted = true;
    LogOutcome();
}

void AskUserRatingOrFeedbackUseCase::LogOutcome()
{
    analytics->LogEvent("PromptedFeedback",
        Analytics::API::MakeEventData({ { "Positive", positive }, { "Negative", negative }, { "Rated", rated },
            { "Contacted", contacted }, { "Skipped", skipped }, { "Unknown", unknown } }));
}

} // namespace Korvanel::Common::UseCases::AskUserRatingOrFeedback::Impl
