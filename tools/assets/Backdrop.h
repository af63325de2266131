#pragma once

#include "tools/assets/Canvas.h"
#include "tools/assets/Color.h"

#include <cstdint>

namespace Korvanel::Games::Quillory::Tools::Assets {

// Helpers for background pictures: soft edges and a repeatable scatter of points from a
// fixed seed, so every run makes the same picture.
class Backdrop {
public:
    static void Vignette(Canvas& canvas, float strength);
    // A hash of (x, y, seed) mapped to 0..1.
    static double Hash(std::uint32_t x, std::uint32_t y, std::uint32_t seed);
};

} // namespace Korvanel::Games::Quillory::Tools::Assets
