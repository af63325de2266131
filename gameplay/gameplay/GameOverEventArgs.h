#pragma once

#include "base/EventArgs.h"

#include <cstdint>

namespace Korvanel::Games::Quillory::UseCases::Gameplay::API {

// What the player chose in the game-over dialog.
struct GameOverEventArgs : ::Base::EventArgs {
    enum class Options : std::int32_t {
        PlayAgain = 0,
        PlayAnotherLevel = 1,
    };

    explicit GameOverEventArgs(Options option)
        : Option(option)
    {
    }

    Options Option;
};

} // namespace Korvanel::Games::Quillory::UseCases::Gameplay::API
