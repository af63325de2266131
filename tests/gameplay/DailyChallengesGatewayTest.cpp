/*
 * Checks how stars for the daily challenges are kept in the preferences and wiped when the day
 * changes. Building the gateway compares the stored day of the year with the given date; when they
 * differ it sets the four numbered levels to zero and records the new day, but leaves the random
 * level alone. A fixture installs an empty in-memory store for the tests that use it, and the last
 * test swaps in a store that fails.
 */
#include "engine/platform/MemoryPlayerPrefs.h"
#include "engine/platform/PlayerPrefs.h"
#include "gameplay/dailychallenges/DailyChallengesGateway.h"
#include "gameplay/dailychallenges/TodayChallengeEventArgs.h"
#include "support/FailingPlayerPrefs.h"
#include "engine/core/CapturingLogSink.h"

#include <gtest/gtest.h>

using namespace Korvanel::Games::Quillory::UseCases::DailyChallenges::Impl;
using ID = TodayChallengeEventArgs::ID;

namespace {

// Each test gets a fresh fixture object and so an empty store. TearDown puts the old store back
// while prefs still exists.
class DailyChallengesGatewayTest : public ::testing::Test {
protected:
    void SetUp() override { previous = Engine::PlayerPrefs::SetCurrent(&prefs); }
    void TearDown() override { Engine::PlayerPrefs::SetCurrent(previous); }

    void AllStars(int stars)
    {
        for (const char* key : { "level1", "level2", "level3", "level4", "levelRandom" })
            prefs.SetInt(key, stars);
    }
    // -1 marks a missing key, as distinct from a stored 0 stars.
    int Stars(const char* key) { return prefs.GetInt(key, -1); }

    Engine::MemoryPlayerPrefs prefs;
    Engine::IPlayerPrefs* previous = nullptr;
};

} // namespace

TEST(TodayChallengeEventArgs, TextsAndOrder)
{
    EXPECT_EQ(TodayChallengeEventArgs::IDToString(ID::One), "1");
    EXPECT_EQ(TodayChallengeEventArgs::IDToString(ID::Four), "4");
    EXPECT_EQ(TodayChallengeEventArgs::IDToString(ID::Random), "Random");
    EXPECT_EQ(TodayChallengeEventArgs::IDToString(static_cast<ID>(7)), "");

    ID id = ID::One;
    std::vector<ID> seen;
    // Next is applied before each push, so five steps from One go once round the cycle and end on
    // One again.
    for (int n = 0; n < 5; ++n)
        seen.push_back(id = TodayChallengeEventArgs::Next(id));
    EXPECT_EQ(seen, (std::vector<ID> { ID::Two, ID::Three, ID::Four, ID::Random, ID::One }));
    // 7 is no named challenge; Next gives the value 0 for it instead of going on to 8.
    EXPECT_EQ(static_cast<int>(TodayChallengeEventArgs::Next(static_cast<ID>(7))), 0);
    EXPECT_EQ(TodayChallengeEventArgs(ID::Three).Mode, ID::Three);
}

TEST_F(DailyChallengesGatewayTest, FirstStartResetsAndRecordsTheDay)
{
    prefs.SetInt("levelRandom", 3);
    DailyChallengesGateway gateway(Base::DateTime(2026, 2, 3));
    // 3 February is day 31 + 3 = 34 of the year.
    EXPECT_EQ(Stars("today"), 34);
    EXPECT_EQ(Stars("level1"), 0);
    EXPECT_EQ(Stars("level4"), 0);
    EXPECT_EQ(Stars("levelRandom"), 3);
    EXPECT_EQ(gateway.GetRandomLevelStars(), 3);
}

TEST_F(DailyChallengesGatewayTest, ANewDayClearsTheDailyLevelsOnly)
{
    prefs.SetInt("today", 34);
    AllStars(3);
    // The last second of day 34 still matches the stored day, so nothing is wiped.
    DailyChallengesGateway sameDay(Base::DateTime(2026, 2, 3, 23, 59, 59));
    EXPECT_TRUE(sameDay.IsLevelsCompleted());

    DailyChallengesGateway nextDay(Base::DateTime(2026, 2, 4));
    EXPECT_EQ(Stars("today"), 35);
    for (const char* key : { "level1", "level2", "level3", "level4" })
        EXPECT_EQ(Stars(key), 0) << key;
    EXPECT_EQ(Stars("levelRandom"), 3);
    EXPECT_FALSE(nextDay.IsLevelsCompleted());
}

TEST_F(DailyChallengesGatewayTest, OnlyTheDayOfTheYearIsCompared)
{
    prefs.SetInt("today", 34);
    AllStars(3);
    // 3 February is day 34 in 2027 too, so a gap of a whole year does not count as a new day.
    DailyChallengesGateway::ResetIfNeeded(Base::DateTime(2027, 2, 3));
    EXPECT_EQ(Stars("level1"), 3);
}

TEST_F(DailyChallengesGatewayTest, StarsPerLevelAndCompletion)
{
    DailyChallengesGateway gateway(Base::DateTime(2026, 2, 3));
    gateway.SetCasualLevelStars(3);
    gateway.SetNormalLevelStars(3);
    gateway.SetChallengingLevelStars(3);
    EXPECT_FALSE(gateway.IsLevelsCompleted());
    gateway.SetExtraLevelStars(3);
    gateway.SetRandomLevelStars(3);
    EXPECT_TRUE(gateway.IsLevelsCompleted());
    EXPECT_EQ(Stars("level1"), 3);
    EXPECT_EQ(Stars("level2"), 3);
    EXPECT_EQ(Stars("level3"), 3);
    EXPECT_EQ(Stars("level4"), 3);
    EXPECT_EQ(gateway.GetExtraLevelStars(), 3);
    EXPECT_EQ(gateway.GetRandomLevelStars(), 3);
}

TEST(DailyChallengesGatewayFailing, AFailingStoreReadsNoStars)
{
    Engine::FailingPlayerPrefs failing;
    Engine::IPlayerPrefs* previous = Engine::PlayerPrefs::SetCurrent(&failing);
    Engine::CapturingLogSink log;
    EXPECT_NO_THROW({
        DailyChallengesGateway gateway(Base::DateTime(2026, 2, 3));
        EXPECT_EQ(gateway.GetCasualLevelStars(), 0);
        EXPECT_FALSE(gateway.IsLevelsCompleted());
    });
    // The failures end up in the log as errors and are not thrown, so the caller just reads zero
    // stars.
    EXPECT_GT(log.Count(Engine::LogLevel::Error), 0U);
    // There is no fixture here, so the old store is put back by hand before failing goes.
    // EXPECT_NO_THROW catches what its block throws, so this line is still reached.
    Engine::PlayerPrefs::SetCurrent(previous);
}
