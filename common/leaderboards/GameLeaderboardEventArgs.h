/*
 * Carries a leaderboard record to the subscribers of its change event; the value is optional, in
 * the same form as the getters return it.
 */
#pragma once

#include "base/EventArgs.h"

#include <cstdint>
#include <optional>

namespace Korvanel::Common::Leaderboards::API {

// A record's new value.
struct GameLeaderboardEventArgs : Base::EventArgs {
    explicit GameLeaderboardEventArgs(std::optional<std::int32_t> value)
        : Value(value)
    {
    }
    std::optional<std::int32_t> Value;
};

} // namespace Korvanel::Common::Leaderboards::API
