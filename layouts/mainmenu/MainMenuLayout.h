#pragma once

#include "engine/core/Template.h"

namespace Korvanel::Games::Quillory::Layouts {

// The main menu: over the current theme's background, the heading and the date, the day's
// four level cards and the random level's card, the theme chooser and the community
// button; above them, hidden until the screen shows one, the introduction and the
// all-levels-done messages with the overlay that dims the menu behind them. The arrangement
// follows the surface's shape (MainMenuArranger).
class MainMenuLayout {
public:
    // Instantiate it under the root UI surface (the scene graph does).
    [[nodiscard]] static Engine::Template Template();
};

} // namespace Korvanel::Games::Quillory::Layouts
