/*
 * Separates the users of the records from their storage: games report a score or a time, and
 * readers take the current values or subscribe to a change event.
 */
#pragma once

#include "base/Event.h"
#include "common/leaderboards/GameLeaderboardEventArgs.h"

#include <cstdint>
#include <optional>

namespace Korvanel::Common::Leaderboards::API {

// The player's own records across games.
class IGameLeaderboard {
public:
    // Virtual, so that an implementation can be deleted through this interface.
    virtual ~IGameLeaderboard() = default;
    // None until a game has set them.
    [[nodiscard]] virtual std::optional<std::int32_t> HighestScore() const = 0;
    [[nodiscard]] virtual std::optional<std::int32_t> TotalScore() const = 0;
    // In milliseconds.
    [[nodiscard]] virtual std::optional<std::int32_t> LowestTime() const = 0;
    // Returned by reference, so that callers subscribe to the leaderboard's own event and not to a
    // copy.
    virtual Base::Event<GameLeaderboardEventArgs>& HighestScoreChanged() = 0;
    virtual Base::Event<GameLeaderboardEventArgs>& TotalScoreChanged() = 0;
    virtual Base::Event<GameLeaderboardEventArgs>& LowestTimeChanged() = 0;
    virtual void ReportGameScore(std::int32_t gameScore) = 0;
    virtual void ReportGameTime(std::int32_t gameTimeMs) = 0;
};

} // namespace Korvanel::Common::Leaderboards::API
