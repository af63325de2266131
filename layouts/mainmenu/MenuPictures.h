#pragma once

#include "engine/core/Picture.h"
#include "engine/math/Color.h"

namespace Korvanel::Games::Quillory::Layouts {

// The main menu's own pictures, drawn in code (smooth edges from coverage, no files): a
// level card, three stars, a padlock and a shade. Each is made once and shared while some
// screen shows it; the next menu after that makes it again.
class MenuPictures {
public:
    // The card's size in pixels at which it is drawn: twice its UI size, so it stays sharp
    // on a phone, where a unit is 1.5 pixels.
    static constexpr int CardWidth = 400;
    static constexpr int CardHeight = 480;

    // Starts painting them all on a worker thread, for a first screen that shows them: the
    // first use of each then takes it from there (waiting for the painting if need be).
    static void PaintAhead();

    // A rounded card, light at the top and darker below, with a thin light border: a
    // neutral grey so that a tint gives its colour.
    [[nodiscard]] static Engine::PicturePtr Card();
    // Three five-pointed stars in a row, the middle one larger: gold, or the empty slots.
    [[nodiscard]] static Engine::PicturePtr Stars(bool filled);
    // A white padlock, for a tint.
    [[nodiscard]] static Engine::PicturePtr Lock();
    // Black, darkest at the top and clear at the bottom, to keep light text readable
    // over a light background.
    [[nodiscard]] static Engine::PicturePtr Shade();
};

} // namespace Korvanel::Games::Quillory::Layouts
