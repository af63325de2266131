#pragma once

#include "base/EventArgs.h"

#include <cstdint>
#include <string>

namespace Korvanel::Games::Quillory::UseCases::DailyChallenges::Impl {

// A level the player chose in the daily challenges.
struct TodayChallengeEventArgs : ::Base::EventArgs {
    // The day's four levels and the random level. The values are also the level's hour
    // offset in its seed, so they must not change.
    enum class ID : std::int32_t {
        One = 6,
        Two = 12,
        Three = 18,
        Four = 19,
        Random = 23,
    };

    explicit TodayChallengeEventArgs(ID mode)
        : Mode(mode)
    {
    }

    // "1" to "4" and "Random"; empty for any other value.
    static std::string IDToString(ID id);
    // One, Two, Three, Four, Random, then One again; 0 for any other value.
    static ID Next(ID id);

    ID Mode;
};

} // namespace Korvanel::Games::Quillory::UseCases::DailyChallenges::Impl
