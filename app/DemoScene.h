#pragma once

#include "engine/core/Picture.h"
#include "engine/core/Template.h"
#include "engine/math/Color.h"

#include <array>
#include <string>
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
    // The faces of a theme's tile set the board shows: a dragon, each suit, a wind, a flower.
    static constexpr std::array<const char*, 6> ThemeFaces { "00-RedDragon", "14-Dots3", "05-Bamboo3", "30-EastWind",
        "24-Characters4", "38-PlumFlower" };

    // A theme to show instead of the drawn one: the pictures of ThemeFaces, in that order,
    // and the resource path of its background, which loads in the background and covers the
    // window once it is in. Either may be missing.
    struct Theme {
        std::vector<Engine::PicturePtr> faces;
        std::string background;
    };

    // The screen's template, for Scene::Instantiate under the scene root: its root ("Demo")
    // is the root UI surface (reference 1280 by 720) and carries the presenter. `audio`
    // must outlive the objects made.
    [[nodiscard]] static Engine::Template Template(Theme theme, const DemoAudio& audio);
};

} // namespace Korvanel::Games::Quillory::App
