#pragma once

#include "engine/core/Template.h"

#include <string>
#include <vector>

namespace Korvanel::Games::Quillory::Layouts {

// The theme chooser for the main menu: a dark panel with the five themes in a row, each a
// button showing one of the theme's tiles on the theme's colour with its name below; the
// current theme's button is framed in the accent colour and carries a check mark. The root
// ("Themes") has a fixed size that fits a 1280 by 720 landscape surface and a 720 by 1280
// phone surface alike; it rests at the bottom centre of its parent, and a screen may place
// it elsewhere. The tiles load in the background and appear when they arrive.
class ThemesLayout {
public:
    static constexpr float Width = 640.0F;
    static constexpr float Height = 200.0F;

    // Instantiate it under the screen that shows the choice.
    [[nodiscard]] static Engine::Template Template();
    // The resource paths of the pictures the chooser shows.
    [[nodiscard]] static std::vector<std::string> TilePaths();
};

} // namespace Korvanel::Games::Quillory::Layouts
