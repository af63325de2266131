/*
 * Tests the static context that hands out the game mode, daily star records, audio switches and
 * analytics, over a fake platform and a clock that stands still. Its state is static and outlives
 * a test, so the fixture resets it before and after each one. Preferences are written before the
 * first access, because that access settles the day, the records and the switches. Analytics reach
 * the platform's sink only after Prepare, which also connects the common layer.
 */
#include "common/analytics/ServiceAnalytics.h"
#include "common/analytics/SharedAnalytics.h"
#include "common/interapp/InterApp.h"
#include "gameplay/audio/PreferencesAudioUseCaseGateway.h"
#include "gameplay/context/QuilloryContext.h"
#include "support/ManualClock.h"
#include "support/ScopedPlatform.h"
#include "support/StaticReset.h"

#include <gtest/gtest.h>

#include <memory>

using Korvanel::Games::Quillory::Context::QuilloryContext;
using Korvanel::Games::Quillory::UseCases::Audio::Impl::PreferencesAudioUseCaseGateway;
using ID = QuilloryContext::GameMode;

namespace {

class QuilloryContextTest : public ::testing::Test {
protected:
    // Resetting first as well keeps out state that another suite in the same process left behind.
    void SetUp() override { Quillory::Testing::StaticReset::QuilloryContext(); }
    void TearDown() override { Quillory::Testing::StaticReset::QuilloryContext(); }

    // TearDown runs before members are destroyed, so the context is reset while the platform and
    // clock still exist.
    Engine::Testing::ScopedPlatform platform;
    // 02:00 UTC on 1 March is still 28 February (day 59) in New York.
    Engine::ManualClock clock { Base::DateTime(2026, 3, 1, 2, 0, 0, Base::DateTime::Kind::Utc), "America/New_York" };
};

} // namespace

TEST_F(QuilloryContextTest, FirstUseSetsUpRecordsModeAndAudio)
{
    // The stored day 12 differs from the local day 59 (31 + 28), so first use must write 59 and
    // start the normal stars at zero, while the random stars keep their 3.
    platform.prefs.SetInt("today", 12);
    platform.prefs.SetInt("level2", 3);
    platform.prefs.SetInt("levelRandom", 3);
    // Only the effects switch is stored. The music key is absent, so its switch must come up on.
    platform.prefs.SetInt(PreferencesAudioUseCaseGateway::SoundEffectsEnabledKey, 0);

    EXPECT_EQ(QuilloryContext::CurrentGameMode(), ID::One);
    EXPECT_EQ(platform.prefs.GetInt("today", -1), 59);
    EXPECT_EQ(QuilloryContext::DailyChallengesGateway().GetNormalLevelStars(), 0);
    EXPECT_EQ(QuilloryContext::DailyChallengesGateway().GetRandomLevelStars(), 3);
    EXPECT_TRUE(QuilloryContext::Audio().BackgroundMusicEnabled());
    EXPECT_FALSE(QuilloryContext::Audio().SoundEffectsEnabled());

    QuilloryContext::SetCurrentGameMode(ID::Four);
    QuilloryContext::Audio().SetBackgroundMusicEnabled(false);
    EXPECT_EQ(QuilloryContext::CurrentGameMode(), ID::Four);
    // The fallback of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(platform.prefs.GetInt(PreferencesAudioUseCaseGateway::BackgroundMusicEnabledKey, -1), 0);
}

TEST_F(QuilloryContextTest, PrepareSendsAnalyticsThroughOneServiceAnalytics)
{
    // Before Prepare reports go nowhere, without failing.
    QuilloryContext::Analytics().LogEvent("early");
    EXPECT_TRUE(platform.analytics.Events().empty());

    const auto services = QuilloryContext::AnalyticsServices();
    ASSERT_EQ(services.size(), 1U);
    EXPECT_NE(dynamic_cast<Korvanel::Common::Analytics::Service::Impl::ServiceAnalytics*>(services[0].get()), nullptr);

    QuilloryContext::Prepare();
    QuilloryContext::Analytics().LogScreen("MainMenu");
    // The common layer's own reports reach the same sink.
    Korvanel::Common::InterApp::InterApp::OpenContact();

    // Exactly two events: "early" was dropped, not queued until Prepare.
    ASSERT_EQ(platform.analytics.Events().size(), 2U);
    EXPECT_EQ(platform.analytics.Events()[0].name, "screen.mainMenu");
    EXPECT_EQ(platform.analytics.Events()[1].name, "sendFeedback");
}

TEST_F(QuilloryContextTest, ResetStartsAfresh)
{
    QuilloryContext::SetCurrentGameMode(ID::Random);
    QuilloryContext::Prepare();
    Quillory::Testing::StaticReset::QuilloryContext();

    // The common layer no longer reports to the forgotten proxy.
    Korvanel::Common::Analytics::SharedAnalytics::Current().LogEvent("afterReset");
    EXPECT_TRUE(platform.analytics.Events().empty());
    EXPECT_EQ(QuilloryContext::CurrentGameMode(), ID::One);
}
