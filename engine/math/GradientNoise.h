#pragma once

namespace Engine {

// Deterministic 2D gradient noise (Perlin's improved noise with eight gradient directions),
// giving a value in [0, 1] for every point of the plane.
//
// Daily boards are rebuilt from this noise on every device, so its result is defined bit for
// bit: single-precision IEEE arithmetic, one operation at a time, no library functions
// beyond floor, and a permutation frozen in the source. The build's -ffp-contract=off keeps
// the compiler from fusing the multiply-adds; changing any constant or the order of any
// operation here changes every generated board.
class GradientNoise {
public:
    // The noise at (x, y): 0.5 on every lattice point, smooth in between; 0.5 for
    // infinite or NaN input.
    [[nodiscard]] static float Sample(float x, float y);
};

} // namespace Engine
