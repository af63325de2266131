#pragma once

#include "engine/core/Picture.h"

#include <array>
#include <string>
#include <vector>

namespace Engine {
class World;
}

namespace Korvanel::Games::Quillory::App {

class DemoAudio;
class DemoPresenter;

// The demo screen until the game's own screens exist: a 144-tile board of generated tile
// pictures in tints, rotated pictures, bold and plain labels (one wrapped), buttons that
// react and one that locks another, a notice played by an animation controller's Show and
// Hide, and a click sound.
class DemoScene {
public:
    static constexpr int Tiles = 144;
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

    // Builds the screen's root UI surface under the world's root (reference 1280 by 720).
    static DemoPresenter& Build(Engine::World& world, DemoAudio* audio, const Theme& theme = {});
};

} // namespace Korvanel::Games::Quillory::App
