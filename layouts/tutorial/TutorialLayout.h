#pragma once

#include "engine/core/Template.h"

namespace Korvanel::Games::Quillory::Layouts {

// The tutorial screen: the board of a game (its background, tiles, undo control and
// dialogs) under the TutorialScene. The tutorial has no in-game menu, so the board's menu
// control is left out; its instructions and alerts are the platform scene's notices.
class TutorialLayout {
public:
    [[nodiscard]] static Engine::Template Template();
};

} // namespace Korvanel::Games::Quillory::Layouts
