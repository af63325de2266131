#pragma once

#include "engine/core/Template.h"

namespace Korvanel::Games::Quillory::Layouts {

// The gameplay screen: the board with its controls and dialogs, the in-game menu over it in
// the lower left corner, and the game's sound. The root covers the root UI surface and
// carries the GameplayScene; the notices of the platform scene draw above it.
class GameplaySceneLayout {
public:
    // Instantiate it under the root UI surface (the scene graph does).
    [[nodiscard]] static Engine::Template Template();
};

} // namespace Korvanel::Games::Quillory::Layouts
