/*
 * Feeds scores and times to a GameLeaderboard and checks the highest score, the total and the
 * lowest time it keeps. The effect of a report is seen through the getters, the change events and
 * the keys stored in the preferences. A new board starts from what is stored, so each test opens
 * its ScopedPlatform first, writes old values if it needs them, and only then builds the board.
 */
#include "common/leaderboards/GameLeaderboard.h"

#include "common/utils/PreferencesHelper.h"
#include "support/ScopedPlatform.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <vector>

using Korvanel::Common::Leaderboards::API::GameLeaderboardEventArgs;
using Korvanel::Common::Leaderboards::Impl::GameLeaderboard;
using Korvanel::Common::Utils::PreferencesHelper;

namespace {

// Every change the leaderboard announces, as "highest 50" and so on; a value of none as "-".
struct Changes {
    std::vector<std::string> seen;

    // The handlers hold this object and the board by address and their tokens are dropped, so both
    // must be alive for each later report.
    void Watch(GameLeaderboard& board)
    {
        Add(board, board.HighestScoreChanged(), "highest");
        Add(board, board.TotalScoreChanged(), "total");
        Add(board, board.LowestTimeChanged(), "lowest");
    }
    void Add(GameLeaderboard& board, Base::Event<GameLeaderboardEventArgs>& event, std::string name)
    {
        (void)event.Subscribe([this, &board, name](const void* sender, const GameLeaderboardEventArgs& e) {
            EXPECT_EQ(sender, &board);
            seen.push_back(name + " " + (e.Value ? std::to_string(*e.Value) : "-"));
        });
    }
};

} // namespace

TEST(GameLeaderboard, KeepsTheRecordsAndTellsEachChangeAfterStoringIt)
{
    Engine::Testing::ScopedPlatform platform;
    GameLeaderboard board;
    Changes changes;
    changes.Watch(board);
    EXPECT_EQ(board.ToString(), "[GameLeaderboard: HighestScore=, TotalScore=, LowestTime=]");

    // A first score of 0: no highest score, but a total of 0.
    board.ReportGameScore(0);
    EXPECT_EQ(board.HighestScore(), std::nullopt);
    EXPECT_EQ(board.TotalScore(), 0);
    board.ReportGameScore(50);
    board.ReportGameScore(30);
    board.ReportGameTime(90'000);
    board.ReportGameTime(90'000);
    board.ReportGameTime(95'000);
    board.ReportGameTime(61'500);
    // After 0 and 50, the 30 beats no record but lifts the total to 80. The repeated 90000 and the
    // slower 95000 tell nothing. For the 50, the highest score is told before the total.
    EXPECT_EQ(changes.seen,
        (std::vector<std::string> { "total 0", "highest 50", "total 50", "total 80", "lowest 90000", "lowest 61500" }));
    EXPECT_EQ(board.ToString(), "[GameLeaderboard: HighestScore=50, TotalScore=80, LowestTime=61500]");

    // A handler already reads the stored value.
    (void)board.TotalScoreChanged().Subscribe([](const void*, const GameLeaderboardEventArgs& e) {
        EXPECT_EQ(PreferencesHelper::GetNullableLong(GameLeaderboard::TotalScoreKey), e.Value);
    });
    board.ReportGameScore(5);

    // The next run starts from the stored records.
    const GameLeaderboard restarted;
    EXPECT_EQ(restarted.HighestScore(), 50);
    EXPECT_EQ(restarted.TotalScore(), 85);
    EXPECT_EQ(restarted.LowestTime(), 61'500);
}

TEST(GameLeaderboard, AnOlderInstallationsTotalCarriesOver)
{
    Engine::Testing::ScopedPlatform platform;
    PreferencesHelper::SetInt(GameLeaderboard::OldTotalScoreKey, 120);
    GameLeaderboard board;
    EXPECT_EQ(board.TotalScore(), 120);
    board.ReportGameScore(10);
    // 120 + 10 goes under the new key, while the old key keeps its 120.
    EXPECT_EQ(PreferencesHelper::GetNullableLong(GameLeaderboard::TotalScoreKey), 130);
    EXPECT_EQ(PreferencesHelper::GetInt(GameLeaderboard::OldTotalScoreKey), 120);
    // Once the new key holds a total, the old one is no longer read.
    EXPECT_EQ(GameLeaderboard().TotalScore(), 130);
}

TEST(GameLeaderboard, TheTotalStaysWithinItsRangeAndAnImpossibleStoredValueIsNone)
{
    Engine::Testing::ScopedPlatform platform;
    // 2 to the power of 40 does not fit in 32 bits, so the board starts without a highest score
    // and a mere 10 sets one.
    PreferencesHelper::SetNullableLong(GameLeaderboard::HighestScoreKey, std::int64_t { 1 } << 40);
    // One below the maximum: adding 10 would pass it by 9, so the total stops at the maximum.
    PreferencesHelper::SetNullableLong(GameLeaderboard::TotalScoreKey, std::numeric_limits<std::int32_t>::max() - 1);
    GameLeaderboard board;
    EXPECT_EQ(board.HighestScore(), std::nullopt);
    board.ReportGameScore(10);
    EXPECT_EQ(board.TotalScore(), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(board.HighestScore(), 10);
}
