/*
 * Plays the prompt that asks for a rating or feedback from the first question to the store page or
 * the mail, with the test answering in place of a player. A use case that is due asks its port to
 * show a step, the port keeps the callbacks, and calling one of them leads to the next step or to
 * an outcome. Outcomes are read from the opened addresses, the logged events and the preferences.
 * Start has to come before ExecuteIfReady, and frames have to run before an address is opened. The
 * last test checks the mail address builder by itself.
 */
#include "common/rating/AskUserRatingOrFeedbackUseCase.h"

#include "base/Exceptions.h"
#include "common/RecordingAnalytics.h"
#include "common/interapp/EmailHelper.h"
#include "common/utils/PreferencesHelper.h"
#include "engine/core/CapturingLogSink.h"
#include "engine/headless/HeadlessRunner.h"
#include "support/ManualClock.h"
#include "support/ScopedPlatform.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

using Korvanel::Common::App::ContactInfo;
using Korvanel::Common::InterApp::EmailHelper;
using Korvanel::Common::UseCases::AskUserRatingOrFeedback::API::IAskUserRatingOrFeedbackUseCaseOutputPort;
using Korvanel::Common::UseCases::AskUserRatingOrFeedback::Impl::AskUserRatingOrFeedbackUseCase;
using Korvanel::Common::Utils::PreferencesHelper;

namespace {

// Fixed answers for the use case under test. BundleID is the one that shows in a result: the
// expected store address ends in id=com.example.tour.
class TourApplication final : public Korvanel::Common::App::IApplication {
public:
    std::string ApplicationName() const override { return "Tour"; }
    std::string BundleID() const override { return "com.example.tour"; }
    std::string IconURL() const override { return {}; }
    Korvanel::Common::App::KorvanelGamesAppNumber AppNumber() const override
    {
        return Korvanel::Common::App::KorvanelGamesAppNumber::Quillory;
    }
    std::string Version() const override { return "1.0"; }
    std::string PrivacyPolicyURL() const override { return {}; }
    std::string ContactEmailAddress() const override { return "support@example.com"; }
    bool IsMultiTouchEnabled() const override { return false; }
};

// Keeps the calls by name and the callbacks of the last step, for the test to answer.
struct DialogPort final : IAskUserRatingOrFeedbackUseCaseOutputPort {
    // Grows over a whole test and is not cleared between prompts, so tests that go through several
    // steps look at back().
    std::vector<std::string> calls;
    // What these hold depends on the last step shown. `first` is yes, then rate or contact;
    // `second` is no, then skip.
    std::function<void()> first;
    std::function<void()> second;
    // Set by the initial question alone, so it still holds that question's callback while the
    // second step is showing.
    std::function<void()> third;

    void AskInitialFeedback(std::function<void()> onPositive, std::function<void()> onNegative, std::function<void()> onUnknown) override
    {
        calls.emplace_back("AskInitialFeedback");
        first = std::move(onPositive);
        second = std::move(onNegative);
        third = std::move(onUnknown);
    }
    void ShowPositiveFeedbackActions(std::function<void()> onRateApp, std::function<void()> onSkip) override
    {
        calls.emplace_back("ShowPositiveFeedbackActions");
        first = std::move(onRateApp);
        second = std::move(onSkip);
    }
    void ShowNegativeFeedbackActions(std::function<void()> onContact, std::function<void()> onSkip) override
    {
        calls.emplace_back("ShowNegativeFeedbackActions");
        first = std::move(onContact);
        second = std::move(onSkip);
    }
    void Dismiss() override { calls.emplace_back("Dismiss"); }
};

// Due from the third completed game on, once.
class DueAfterThreeGames final : public AskUserRatingOrFeedbackUseCase {
public:
    // The subject has a space and a plus sign so that the mail test can see both escaped, as %20
    // and %2B. With no body given, the address ends in an empty "body=".
    DueAfterThreeGames(Korvanel::Common::App::IApplication* app, Korvanel::Common::Analytics::API::IAnalytics* analytics,
        IAskUserRatingOrFeedbackUseCaseOutputPort* port)
        : AskUserRatingOrFeedbackUseCase(app, ContactInfo("support@example.com", "Tour feedback+ideas", std::nullopt), analytics, port)
    {
    }
    std::int32_t games = 3;

protected:
    std::int32_t CompletedGames() const override { return games; }
    // The stored shown time is what makes the prompt a one-time matter: with 3 games and no such
    // time it is due, and once it has been shown it is not. Deleting the key and calling Start
    // makes it due again.
    void UpdateState() override { SetWillExecute(games >= 3 && !LastShownTime()); }
};

class AskUserRatingOrFeedbackTest : public ::testing::Test {
protected:
    // Builds the event text to expect. The six flags are told apart by position only, so keep
    // their order the same as in the text: Prompted(true, false, true, false, false, false) is a
    // yes followed by a rating.
    std::string Prompted(bool positive, bool negative, bool rated, bool contacted, bool skipped, bool unknown) const
    {
        const auto flag = [](bool value) { return value ? "true" : "false"; };
        // The leading std::string is needed because `flag` gives a plain character pointer, and
        // two of those can't be joined with +.
        return std::string("PromptedFeedback Positive=") + flag(positive) + " Negative=" + flag(negative) + " Rated="
            + flag(rated) + " Contacted=" + flag(contacted) + " Skipped=" + flag(skipped) + " Unknown=" + flag(unknown);
    }

    Engine::Testing::ScopedPlatform platform;
    Engine::ManualClock clock { Base::DateTime(2026, 6, 1, 9, 0, 0) };
    Engine::HeadlessRunner runner;
    TourApplication app;
    Quillory::Testing::RecordingAnalytics analytics;
    DialogPort port;
    // Declared after the application, analytics and port whose addresses it is given, so it is
    // destroyed before them.
    std::unique_ptr<DueAfterThreeGames> useCase = std::make_unique<DueAfterThreeGames>(&app, &analytics, &port);
    // The same moment as the manual clock above; the two must be changed together, or the stored
    // times no longer match.
    const std::int64_t now = Base::DateTime(2026, 6, 1, 9, 0, 0).Ticks();
};

} // namespace

TEST_F(AskUserRatingOrFeedbackTest, AYesLeadsToTheStorePageAfterTheTap)
{
    useCase->Start();
    ASSERT_TRUE(useCase->WillExecute());
    EXPECT_TRUE(useCase->ExecuteIfReady());
    EXPECT_EQ(port.calls, (std::vector<std::string> { "AskInitialFeedback" }));
    // Both values are written when the question is shown, before there is an answer, so a prompt
    // that gets no answer still counts as shown.
    EXPECT_EQ(PreferencesHelper::GetLong(AskUserRatingOrFeedbackUseCase::LastShownCompletedGamesKey), 3);
    EXPECT_EQ(PreferencesHelper::GetNullableLong(AskUserRatingOrFeedbackUseCase::LastShownTimeKey), now);

    port.first();
    EXPECT_EQ(port.calls.back(), "ShowPositiveFeedbackActions");
    // A yes is only remembered at this point. The event waits for an outcome, which here is the
    // rating.
    EXPECT_TRUE(analytics.events.empty());
    // The same field now holds the rate callback, as the yes above brought up the next step.
    port.first();
    runner.RunFor(0.1F);
    // The store page opens with a delay after the tap: not yet after 0.1 seconds of frames, but by
    // 0.2.
    EXPECT_TRUE(platform.urls.urls.empty());
    runner.RunFor(0.1F);
    EXPECT_EQ(platform.urls.urls, (std::vector<std::string> { "market://details?id=com.example.tour" }));
    EXPECT_EQ(analytics.events,
        (std::vector<std::string> { "AppRated CompletedGames=3", Prompted(true, false, true, false, false, false) }));
    EXPECT_EQ(PreferencesHelper::GetNullableLong(AskUserRatingOrFeedbackUseCase::LastRatedTimeKey), now);

    // The shown time now says it is not due again.
    useCase->Start();
    EXPECT_FALSE(useCase->ExecuteIfReady());
}

TEST_F(AskUserRatingOrFeedbackTest, ANoLeadsToTheMailWhichMayFail)
{
    for (const bool mailOpens : { true, false }) {
        SCOPED_TRACE(mailOpens);
        // The first round leaves this time behind, and with it the second prompt would not be due.
        PreferencesHelper::DeleteKey(AskUserRatingOrFeedbackUseCase::LastShownTimeKey);
        // Left over from the round in which the mail opened, this key would make the failing round
        // look like a success.
        PreferencesHelper::DeleteKey(AskUserRatingOrFeedbackUseCase::LastContactedTimeKey);
        platform.urls.urls.clear();
        platform.urls.succeed = mailOpens;
        analytics.events.clear();
        useCase = std::make_unique<DueAfterThreeGames>(&app, &analytics, &port);
        useCase->Start();
        ASSERT_TRUE(useCase->ExecuteIfReady());
        port.second();
        EXPECT_EQ(port.calls.back(), "ShowNegativeFeedbackActions");
        Engine::CapturingLogSink log;
        port.first();
        runner.RunFor(0.2F);

        // The address is recorded even when opening it is set to fail, so both rounds expect the
        // same one.
        EXPECT_EQ(platform.urls.urls,
            (std::vector<std::string> { "mailto:support@example.com?subject=Tour%20feedback%2Bideas&body=" }));
        // The contact time is stored only if the mail opened, whereas the event below says
        // Contacted=true in both rounds.
        EXPECT_EQ(PreferencesHelper::HasKey(AskUserRatingOrFeedbackUseCase::LastContactedTimeKey), mailOpens);
        EXPECT_EQ(log.Count(Engine::LogLevel::Error), mailOpens ? 0U : 1U);
        EXPECT_EQ(analytics.events, (std::vector<std::string> { Prompted(false, true, false, true, false, false) }));
    }
}

TEST_F(AskUserRatingOrFeedbackTest, SkippingLogsTheAnswersSoFarWhichAreNeverCleared)
{
    useCase->Start();
    ASSERT_TRUE(useCase->ExecuteIfReady());
    // Copied now because the second prompt overwrites port.third. Called at the end, it is still
    // the callback of the first prompt.
    std::function<void()> unknown = port.third;
    port.first();
    port.second();
    EXPECT_EQ(analytics.events, (std::vector<std::string> { Prompted(true, false, false, false, true, false) }));

    // The same object asked again: the earlier answers are still in its events.
    PreferencesHelper::DeleteKey(AskUserRatingOrFeedbackUseCase::LastShownTimeKey);
    useCase->Start();
    ASSERT_TRUE(useCase->ExecuteIfReady());
    // No, then skip. The yes of the first prompt is still set, so this event has Positive and
    // Negative both true.
    port.second();
    port.second();
    // Logs at once, without a second step, and adds Unknown to everything gathered before.
    unknown();
    EXPECT_EQ(analytics.events,
        (std::vector<std::string> { Prompted(true, false, false, false, true, false), Prompted(true, true, false, false, true, false),
            Prompted(true, true, false, false, true, true) }));
}

TEST_F(AskUserRatingOrFeedbackTest, OnlyADuePromptIsShownOrDismissed)
{
    useCase->games = 2;
    useCase->Start();
    EXPECT_FALSE(useCase->ExecuteIfReady());
    // With 2 games the prompt was never due, so Stop has nothing to dismiss.
    useCase->Stop();
    EXPECT_TRUE(port.calls.empty());

    useCase->games = 3;
    useCase->Start();
    // Being due is enough for a Dismiss, even though ExecuteIfReady was not called and no question
    // was shown. Stop also withdraws the due state.
    useCase->Stop();
    EXPECT_EQ(port.calls, (std::vector<std::string> { "Dismiss" }));
    EXPECT_FALSE(useCase->WillExecute());
    EXPECT_FALSE(useCase->ExecuteIfReady());
}

TEST_F(AskUserRatingOrFeedbackTest, AnAnswerAfterTheUseCaseHasGoneDoesNothing)
{
    useCase->Start();
    ASSERT_TRUE(useCase->ExecuteIfReady());
    port.first();
    // The rating is tapped but its delay has not passed, so the opening is still pending when the
    // use case goes.
    port.first();
    useCase.reset();
    runner.RunFor(0.3F);
    // The port still holds the skip callback of a use case that no longer exists, and calling it
    // must have no effect.
    port.second();
    EXPECT_TRUE(platform.urls.urls.empty());
    EXPECT_TRUE(analytics.events.empty());
}

TEST(EmailHelper, EscapesTheTextsAndTakesOnePlainAddressOnly)
{
    // Subject and body are escaped, the address is not. An unescaped "&" in the body would end it
    // and begin another field.
    EXPECT_EQ(EmailHelper::MakeURL("a@b.example", "Two words", "1+1 = 2 & more"),
        "mailto:a@b.example?subject=Two%20words&body=1%2B1%20%3D%202%20%26%20more");
    // Missing texts leave their fields in place, but empty.
    EXPECT_EQ(EmailHelper::MakeURL("a@b.example", std::nullopt, std::nullopt), "mailto:a@b.example?subject=&body=");

    Engine::Testing::ScopedPlatform platform;
    // A missing address throws, while an empty or malformed one below is refused with false.
    EXPECT_THROW(EmailHelper::SendEmail(std::nullopt, "s", "b"), Base::ArgumentNullException);
    Engine::CapturingLogSink log;
    // Since the address goes in unescaped, a "?" or "&" in it would add fields such as a further
    // recipient. Spaces, line breaks and a second "@" are refused too.
    for (const char* refused : { "", "nobody", "@b.example", "a@", "a@b.example?cc=c@d.example", "a@b.example&body=x",
             "a b@c.example", "a@b@c.example", "a@b.example\n" })
        EXPECT_FALSE(EmailHelper::SendEmail(refused, "s", "b")) << refused;
    EXPECT_TRUE(platform.urls.urls.empty());
    // Dots and a plus sign before the "@" are allowed and stay as they are.
    EXPECT_TRUE(EmailHelper::SendEmail(ContactInfo("a.b+c@d.example", "Hi", "There")));
    EXPECT_EQ(platform.urls.urls, (std::vector<std::string> { "mailto:a.b+c@d.example?subject=Hi&body=There" }));
}
