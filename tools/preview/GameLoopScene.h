#pragma once

#include "engine/core/Template.h"

#include <cstdint>

namespace Korvanel::Games::Quillory::Tools::Preview {

// The game loop's screen: the game's board on the game's surface, with the QuilloryGenerator
// playing one generated board after another from the given level.
struct GameLoopScene {
    static Engine::Template Template(std::int32_t seed, std::int32_t numberOfTiles);
};

} // namespace Korvanel::Games::Quillory::Tools::Preview
