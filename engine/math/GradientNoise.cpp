#include "engine/math/GradientNoise.h"

#include <array>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>

namespace Engine {

// Float expressions must be evaluated in float itself, not in a wider type (as x87 would).
static_assert(FLT_EVAL_METHOD == 0, "float arithmetic must be evaluated in single precision");
static_assert(std::numeric_limits<float>::is_iec559, "float must be IEEE 754 single precision");

namespace {

// A permutation of 0..255: a Fisher-Yates shuffle of the identity drawn from Base::Random
// seeded with 0x5155494c. Written out so that no later change of that generator can move the
// noise.
constexpr std::array<std::uint8_t, 256> Permutation = {
    236, 139, 39, 193, 81, 234, 154, 103, 255, 22, 70, 246, 98, 254, 46, 165,
    114, 137, 157, 79, 187, 181, 203, 52, 194, 191, 178, 228, 121, 130, 149, 45,
    1, 190, 97, 164, 162, 249, 189, 66, 222, 89, 34, 55, 76, 219, 108, 177,
    152, 140, 115, 142, 251, 199, 24, 110, 206, 198, 41, 54, 27, 14, 30, 127,
    125, 99, 104, 63, 21, 123, 168, 230, 217, 9, 32, 120, 221, 73, 182, 29,
    207, 58, 239, 128, 144, 247, 80, 105, 148, 126, 213, 62, 233, 179, 155, 11,
    86, 176, 129, 88, 69, 18, 143, 61, 23, 156, 71, 0, 8, 50, 117, 200,
    118, 188, 153, 241, 202, 25, 60, 159, 109, 223, 90, 226, 72, 180, 166, 10,
    201, 48, 253, 146, 209, 36, 67, 2, 215, 237, 216, 3, 242, 53, 220, 185,
    106, 204, 100, 225, 167, 240, 227, 85, 238, 94, 47, 82, 243, 132, 4, 19,
    49, 245, 87, 68, 208, 20, 248, 214, 15, 83, 184, 113, 135, 252, 102, 169,
    136, 75, 5, 107, 151, 134, 12, 77, 38, 33, 158, 174, 96, 6, 37, 173,
    95, 172, 232, 51, 224, 122, 192, 44, 160, 59, 26, 186, 116, 65, 131, 196,
    205, 210, 250, 92, 57, 147, 195, 170, 161, 124, 141, 78, 101, 40, 64, 212,
    218, 231, 171, 93, 235, 175, 31, 119, 145, 13, 91, 74, 133, 43, 35, 7,
    244, 112, 211, 163, 229, 183, 197, 42, 84, 17, 150, 138, 111, 28, 56, 16,
};

// The lattice point's pseudo-random gradient index, from its coordinates modulo 256.
std::uint8_t Hash(std::uint32_t x, std::uint32_t y)
{
    return Permutation[(Permutation[x & 255U] + (y & 255U)) & 255U];
}

// The whole number c (a floor) modulo 256 as a lattice index, for any finite c.
std::uint32_t LatticeIndex(float cell)
{
    // Below 2^31 in magnitude c converts exactly; beyond, fmod (also exact, but slow) reduces
    // it first. Both give the same index.
    if (std::fabs(cell) < 2147483648.0F)
        return static_cast<std::uint32_t>(static_cast<std::int32_t>(cell)) & 255U;
    const auto remainder = static_cast<std::int32_t>(std::fmod(cell, 256.0F));
    return static_cast<std::uint32_t>(remainder + 256) & 255U;
}

// The dot product of the (dx, dy) offset from a lattice point with one of eight gradients:
// the four diagonals (±1, ±1) and the four axes.
float Gradient(std::uint8_t hash, float dx, float dy)
{
    switch (hash & 7U) {
    case 0:
        return dx + dy;
    case 1:
        return dy - dx;
    case 2:
        return dx - dy;
    case 3:
        return -dx - dy;
    case 4:
        return dx;
    case 5:
        return -dx;
    case 6:
        return dy;
    default:
        return -dy;
    }
}

// 6t^5 - 15t^4 + 10t^3, evaluated as t * t * t * (t * (t * 6 - 15) + 10).
float Fade(float t)
{
    float inner = t * 6.0F;
    inner = inner - 15.0F;
    inner = inner * t;
    inner = inner + 10.0F;
    float cube = t * t;
    cube = cube * t;
    return cube * inner;
}

// a + t * (b - a)
float Lerp(float t, float a, float b)
{
    float step = b - a;
    step = step * t;
    return a + step;
}

} // namespace

float GradientNoise::Sample(float x, float y)
{
    if (!std::isfinite(x) || !std::isfinite(y))
        return 0.5F;
    const float cellX = std::floor(x);
    const float cellY = std::floor(y);
    // In [0, 1]; for tiny negative x the subtraction rounds up to exactly 1, which the fade
    // handles like any other offset.
    const float dx = x - cellX;
    const float dy = y - cellY;
    const std::uint32_t latticeX = LatticeIndex(cellX);
    const std::uint32_t latticeY = LatticeIndex(cellY);

    const float dx1 = dx - 1.0F;
    const float dy1 = dy - 1.0F;
    const float g00 = Gradient(Hash(latticeX, latticeY), dx, dy);
    const float g10 = Gradient(Hash(latticeX + 1U, latticeY), dx1, dy);
    const float g01 = Gradient(Hash(latticeX, latticeY + 1U), dx, dy1);
    const float g11 = Gradient(Hash(latticeX + 1U, latticeY + 1U), dx1, dy1);

    const float u = Fade(dx);
    const float v = Fade(dy);
    const float bottom = Lerp(u, g00, g10);
    const float top = Lerp(u, g01, g11);
    const float signedValue = Lerp(v, bottom, top);

    // From about [-1, 1] to [0, 1]; the clamp only guards the rounding at the extremes.
    float value = signedValue + 1.0F;
    value = value * 0.5F;
    if (value < 0.0F)
        return 0.0F;
    if (value > 1.0F)
        return 1.0F;
    return value;
}

} // namespace Engine
