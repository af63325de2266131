#pragma once

#include <cstdint>
#include <optional>

namespace Korvanel::Common::Leaderboards::API {

// A game that is timed: its time in milliseconds, none before it has one.
class IGameTimeProvider {
public:
    virtual ~IGameTimeProvider() = default;
    [[nodiscard]] virtual std::optional<std::int32_t> GameTime() const = 0;
};

} // namespace Korvanel::Common::Leaderboards::API
