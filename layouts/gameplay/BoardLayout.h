#pragma once

#include "engine/core/Template.h"

namespace Korvanel::Games::Quillory::Layouts {

// The board of a game: the theme's background, the board container that the presenter
// fills with tile pictures, the undo (bottom right) and menu (top left) controls, and the
// completed, game-over and review dialogs over a dimming overlay. The root covers its
// parent and carries the UIGameplayUseCasePresenter; a screen puts it first, below its own
// controls and the notices.
class BoardLayout {
public:
    [[nodiscard]] static Engine::Template Template();
    // One tile picture: a UITile with its button, and the face image with the hint motion.
    // Drawn at twice its size, so that grid steps of half a tile fit the surface.
    [[nodiscard]] static Engine::Template TileTemplate();

    static constexpr float TileScale = 2.0F;
    // The hinted pair swells by this much and back, once per period.
    static constexpr float HintSwell = 1.1F;
    static constexpr float HintHalfPeriod = 0.4F;
};

} // namespace Korvanel::Games::Quillory::Layouts
