#pragma once

#include "base/EventArgs.h"
#include "model/Match.h"

#include <utility>

namespace Korvanel::Games::Quillory::Model {

// The payload of the pair events; the match may be none (a cleared hint).
struct MatchEventArgs : Base::EventArgs {
    explicit MatchEventArgs(MatchPtr m)
        : Match(std::move(m))
    {
    }

    MatchPtr Match;
};

} // namespace Korvanel::Games::Quillory::Model
