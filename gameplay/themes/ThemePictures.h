#pragma once

#include "engine/core/Picture.h"
#include "engine/platform/Resources.h"
#include "gameplay/themes/Theme.h"

namespace Quillory::Testing {
class StaticReset;
}

namespace Korvanel::Games::Quillory::UseCases::Gameplay::ScreenUI::Impl {

// The pictures of the theme the next board will use, kept loaded so that the board draws
// without waiting. Load starts loading a theme's tile set and background in the background,
// a slice per frame (see Engine::Resources), and lets go of the theme loaded before: its
// pictures are freed as soon as no board shows them. A board that loads the same paths
// meanwhile gets these pictures, finishing any that are still on the way.
class ThemePictures {
public:
    // Nothing changes when `theme` has the paths of the one already loaded or loading.
    static void Load(const Theme& theme);
    // Whether the pictures of the theme last given to Load have all arrived.
    [[nodiscard]] static bool IsLoaded();
    // The theme's tile pictures in the tile types' order, empty until loaded.
    [[nodiscard]] static const Engine::PictureSet& TileSet();
    // The theme's background, null until loaded.
    [[nodiscard]] static Engine::PicturePtr Background();

private:
    friend class ::Quillory::Testing::StaticReset;
    // Lets go of everything.
    static void Reset();
};

} // namespace Korvanel::Games::Quillory::UseCases::Gameplay::ScreenUI::Impl
