#pragma once

#include "common/leaderboards/IGameLeaderboard.h"

#include <string>
#include <string_view>

namespace Korvanel::Common::Leaderboards::Impl {

// The highest score, the total of all scores and the lowest game time, kept in the
// preference store. Each change is stored first and then announced (sender: the
// leaderboard). An installation of an older version that kept only its total under
// OldTotalScoreKey starts from that total; the old key is only read.
class GameLeaderboard final : public API::IGameLeaderboard {
public:
    static constexpr std::string_view HighestScoreKey = "mobi.korvanelgames.common.leaderboard.HighestScore";
    static constexpr std::string_view TotalScoreKey = "mobi.korvanelgames.common.leaderboard.TotalScore";
    static constexpr std::string_view LowestTimeKey = "mobi.korvanelgames.common.leaderboard.LowestTime";
    static constexpr std::string_view OldTotalScoreKey = "com.korvanelgames.common.score.TotalScore";

    // Reads the records; a stored value outside the 32-bit range is taken as none (logged).
    GameLeaderboard();

    [[nodiscard]] std::optional<std::int32_t> HighestScore() const override { return highestScore; }
    [[nodiscard]] std::optional<std::int32_t> TotalScore() const override { return totalScore; }
    [[nodiscard]] std::optional<std::int32_t> LowestTime() const override { return lowestTime; }
    Base::Event<API::GameLeaderboardEventArgs>& HighestScoreChanged() override { return highestScoreChanged; }
    Base::Event<API::GameLeaderboardEventArgs>& TotalScoreChanged() override { return totalScoreChanged; }
    Base::Event<API::GameLeaderboardEventArgs>& LowestTimeChanged() override { return lowestTimeChanged; }

    // A new highest score when it beats the old one (none counts as 0); the total grows by
    // it on every report, 0 included, and stays within the 32-bit range.
    void ReportGameScore(std::int32_t gameScore) override;
    // A new lowest time when it is below the old one (none counts as the largest time).
    void ReportGameTime(std::int32_t gameTimeMs) override;

    // "[GameLeaderboard: HighestScore=50, TotalScore=80, LowestTime=]".
    [[nodiscard]] std::string ToString() const;

private:
    void OnHighestScoreChanged();
    void OnTotalScoreChanged();
    void OnLowestTimeChanged();

    std::optional<std::int32_t> highestScore;
    std::optional<std::int32_t> totalScore;
    std::optional<std::int32_t> lowestTime;
    Base::Event<API::GameLeaderboardEventArgs> highestScoreChanged;
    Base::Event<API::GameLeaderboardEventArgs> totalScoreChanged;
    Base::Event<API::GameLeaderboardEventArgs> lowestTimeChanged;
};

} // namespace Korvanel::Common::Leaderboards::Impl
