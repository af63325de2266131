#pragma once

#include "engine/core/Template.h"
#include "engine/math/Vector2.h"

namespace Korvanel::Games::Quillory::Tools::Preview {

// The previewer's screen: the settings on the left, the cubes and the flat tiles side by
// side, both scrolled together by dragging.
struct PreviewScene {
    // One board unit (half a tile) of the flat view.
    static constexpr Engine::Vector2 FlatTileUnit { 16.0F, 20.0F };

    static Engine::Template Template();
    // A flat tile: a fixed-size root of one board unit, its face two units on a side
    // centred on it.
    static Engine::Template FlatTile();
};

} // namespace Korvanel::Games::Quillory::Tools::Preview
