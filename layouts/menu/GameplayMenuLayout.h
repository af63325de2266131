#pragma once

#include "engine/core/Template.h"

namespace Korvanel::Games::Quillory::Layouts {

// The in-game menu of the gameplay screen, in the screen's lower left corner: a button
// that opens a panel of the music, sounds and hints switches, two of the maker's apps and
// three links. Instantiate it over the board (after it), stretched over the screen; only
// its button and, while open, the panel and the press-catcher around it take presses.
class GameplayMenuLayout {
public:
    static constexpr float ButtonSide = 64.0F;
    static constexpr float PanelWidth = 320.0F;
    static constexpr float RowHeight = 56.0F;

    [[nodiscard]] static Engine::Template Template();
};

} // namespace Korvanel::Games::Quillory::Layouts
