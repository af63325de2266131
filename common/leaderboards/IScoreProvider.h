#pragma once

#include <cstdint>
#include <optional>

namespace Korvanel::Common::Leaderboards::API {

// A game that scores: its score so far, none before it has one.
class IScoreProvider {
public:
    virtual ~IScoreProvider() = default;
    [[nodiscard]] virtual std::optional<std::int32_t> Score() const = 0;
};

} // namespace Korvanel::Common::Leaderboards::API
