#pragma once

#include "engine/sdl/DirtyRegion.h"

#include <cstdint>

struct SDL_Texture;

namespace Engine {

// One picture, plain rectangle or label as it lands in the window this frame: what to
// draw, where (the unrotated rectangle about its centre, window pixels, y down), turned by
// how much and tinted how. Two frames' commands compared tell what changed.
struct DrawCommand {
    enum class Kind : std::uint8_t { Fill, Picture, Label };

    Kind kind = Kind::Fill;
    SDL_Texture* texture = nullptr;
    // The label's layout or the picture texture's filling, so that a label re-laid or a
    // texture filled again at the same address counts as changed.
    std::uint64_t version = 0;
    float x = 0.0F;
    float y = 0.0F;
    float w = 0.0F;
    float h = 0.0F;
    // Degrees, clockwise on screen.
    float angle = 0.0F;
    // The part of the picture drawn, in its pixels; empty for all of it.
    PixelBox source;
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;
    // A picture whose pixels are all opaque: drawn at full alpha it needs no blending.
    bool opaque = false;
    // Of a picture drawn unscaled: the part of its texture that is all opaque, copied at
    // full alpha instead of blended (empty for none).
    PixelBox core {};
    // The pixels it may touch.
    PixelBox bounds;

    bool operator==(const DrawCommand&) const = default;
};

} // namespace Engine
