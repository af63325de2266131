#pragma once

#include "engine/core/Picture.h"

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

    // A theme's pictures to show instead of the drawn ones: its 42 tile faces in face order
    // and its background. Either may be missing.
    struct Theme {
        std::vector<Engine::PicturePtr> tileSet;
        Engine::PicturePtr background;
    };

    // Builds the screen's root UI surface under the world's root (reference 1280 by 720).
    static DemoPresenter& Build(Engine::World& world, DemoAudio* audio, const Theme& theme = {});
};

} // namespace Korvanel::Games::Quillory::App
