/*
 * Keeps three records in memory and in the preference store. The constructor loads them, and a
 * report compares or adds, stores the new value and then raises the matching event.
 */
#include "common/leaderboards/GameLeaderboard.h"

#include "common/utils/PreferencesHelper.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <limits>

namespace Korvanel::Common::Leaderboards::Impl {

using Utils::PreferencesHelper;

namespace {

// The 32-bit limits are held as 64-bit values, so that range checks and the clamped sum are worked
// out in 64 bits.
constexpr std::int64_t Smallest = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t Largest = std::numeric_limits<std::int32_t>::max();

std::optional<std::int32_t> Read(std::string_view key)
{
    const std::optional<std::int64_t> value = PreferencesHelper::GetNullableLong(key);
    if (!value)
        return std::nullopt;
    if (*value < Smallest || *value > Largest) {
        Engine::Log::Warning("GameLeaderboard: " + std::string(key) + " holds " + std::to_string(*value)
            + ", which no record can be; taken as none");
        return std::nullopt;
    }
    return static_cast<std::int32_t>(*value);
}

std::string Text(std::optional<std::int32_t> value)
{
    return value ? std::to_string(*value) : std::string();
}

} // namespace

GameLeaderboard::GameLeaderboard()
    : highestScore(Read(HighestScoreKey))
    , totalScore(Read(TotalScoreKey))
    , lowestTime(Read(LowestTimeKey))
{
    // Also applies when the new key held a value out of range, since Read gives none for it. The
    // old total is not copied to the new key here; that happens with the next reported score.
    if (!totalScore && PreferencesHelper::HasKey(OldTotalScoreKey))
        totalScore = PreferencesHelper::GetInt(OldTotalScoreKey);
}

void GameLeaderboard::ReportGameScore(std::int32_t gameScore)
{
    // With no record yet, a first score of 0 or below sets none, because 0 < 0 is false.
    if (highestScore.value_or(0) < gameScore) {
        highestScore = gameScore;
        PreferencesHelper::SetNullableLong(HighestScoreKey, *highestScore);
        // Raised before the total is updated, so a subscriber that reads TotalScore here still
        // gets the total without this game.
        OnHighestScoreChanged();
    }
    // Widened before adding, so the sum cannot overflow: 2147483647 + 10 is clamped back to
    // 2147483647. A negative score lowers the total.
    totalScore = static_cast<std::int32_t>(std::clamp<std::int64_t>(std::int64_t { totalScore.value_or(0) } + gameScore, Smallest, Largest));
    PreferencesHelper::SetNullableLong(TotalScoreKey, *totalScore);
    OnTotalScoreChanged();
}

void GameLeaderboard::ReportGameTime(std::int32_t gameTimeMs)
{
    // An equal time is no new record. After 90000, a report of 90000 returns here and 89999 is
    // stored.
    if (gameTimeMs >= lowestTime.value_or(std::numeric_limits<std::int32_t>::max()))
        return;
    lowestTime = gameTimeMs;
    PreferencesHelper::SetNullableLong(LowestTimeKey, *lowestTime);
    OnLowestTimeChanged();
}

std::string GameLeaderboard::ToString() const
{
    return "[GameLeaderboard: HighestScore=" + Text(highestScore) + ", TotalScore=" + Text(totalScore)
        + ", LowestTime=" + Text(lowestTime) + "]";
}

void GameLeaderboard::OnHighestScoreChanged()
{
    highestScoreChanged.Raise(this, API::GameLeaderboardEventArgs(highestScore));
}

void GameLeaderboard::OnTotalScoreChanged()
{
    totalScoreChanged.Raise(this, API::GameLeaderboardEventArgs(totalScore));
}

void GameLeaderboard::OnLowestTimeChanged()
{
    lowestTimeChanged.Raise(this, API::GameLeaderboardEventArgs(lowestTime));
}

} // namespace Korvanel::Common::Leaderboards::Impl
