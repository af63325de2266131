#pragma once

namespace Engine {

// A rectangle in screen pixels, origin at the bottom left as the safe area is reported.
struct PixelRect {
    float x = 0.0F;
    float y = 0.0F;
    float width = 0.0F;
    float height = 0.0F;

    bool operator==(const PixelRect&) const = default;
};

} // namespace Engine
