#pragma once

#include "engine/core/Picture.h"
#include "engine/core/Template.h"
#include "engine/math/Color.h"

#include <vector>

namespace Korvanel::Games::Quillory::App {

class DemoAudio;

// The demo screen until the game's own screens exist: a 144-tile board of generated tile
// pictures in tints, rotated pictures, bold and plain labels (one wrapped), a panel of
// buttons for the presenter (DemoPresenter), the game's alerts above it all, and a click
// sound.
class DemoScene {
public:
    static constexpr int Tiles = 144;
    // The two tiles that pulse: one low on the left, one high on the right, away from the
    // alert, so that the pulse and the alert change different parts of the window.
    static constexpr int FirstPulsingTile = 2;
    static constexpr int SecondPulsingTile = 141;
    // Buttons, and buttons that take no clicks for now.
    static constexpr Engine::Color ButtonColor { 0.85F, 0.62F, 0.22F };
    static constexpr Engine::Color UnavailableColor { 0.45F, 0.45F, 0.45F };

    // A theme's pictures to show instead of the drawn ones: its 42 tile faces in face order
    // and its background. Either may be missing.
    struct Theme {
        std::vector<Engine::PicturePtr> tileSet;
        Engine::PicturePtr background;
    };

    // The screen's template, for Scene::Instantiate under the scene root: its root ("Demo")
    // is the root UI surface (reference 1280 by 720) and carries the presenter. `audio`
    // must outlive the objects made.
    [[nodiscard]] static Engine::Template Template(Theme theme, const DemoAudio& audio);
};

} // namespace Korvanel::Games::Quillory::App
