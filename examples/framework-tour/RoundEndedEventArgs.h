#pragma once

#include "base/EventArgs.h"

#include <cstdint>

namespace Korvanel::Examples::FrameworkTour {

// How a round ended: too soon, or with a reaction time and its score.
struct RoundEndedEventArgs : Base::EventArgs {
    RoundEndedEventArgs(bool tooSoon, std::int32_t reactionMs, std::int32_t score)
        : TooSoon(tooSoon)
        , ReactionMs(reactionMs)
        , Score(score)
    {
    }
    bool TooSoon;
    std::int32_t ReactionMs;
    std::int32_t Score;
};

} // namespace Korvanel::Examples::FrameworkTour
