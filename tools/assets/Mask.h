#pragma once

#include "tools/assets/Path.h"

#include <vector>

namespace Korvanel::Games::Quillory::Tools::Assets {

// Coverage in 0..1 per pixel: what a shape, a glyph run or a blurred shadow covers.
class Mask {
public:
    Mask() = default;
    Mask(int width, int height);

    // Exact-area anti-aliased coverage of a path (signed area accumulated per pixel, so
    // every edge is smoothed without supersampling).
    static Mask FromPath(const Path& path, int width, int height);

    [[nodiscard]] int Width() const { return width; }
    [[nodiscard]] int Height() const { return height; }
    [[nodiscard]] float At(int x, int y) const { return values[static_cast<std::size_t>(y) * width + x]; }
    float& At(int x, int y) { return values[static_cast<std::size_t>(y) * width + x]; }

    // A box blur run three times (close to a Gaussian of about the given radius).
    [[nodiscard]] Mask Blurred(int radius) const;
    // Coverage grown outwards by about radius pixels (for outlines and halos).
    [[nodiscard]] Mask Grown(double radius) const;
    // This mask with another pasted in at an offset (coverage added, clamped).
    void Add(const Mask& other, int dx, int dy);
    // Keep only what both masks cover (this times other, same size).
    void Intersect(const Mask& other);
    // Remove what other covers.
    void Subtract(const Mask& other);
    // Turned upside down (half a turn), as the lower corner of a playing card.
    [[nodiscard]] Mask Turned() const;
    // Move the content by whole pixels, filling with zero.
    [[nodiscard]] Mask Shifted(int dx, int dy) const;

private:
    int width = 0;
    int height = 0;
    std::vector<float> values;
};

} // namespace Korvanel::Games::Quillory::Tools::Assets
