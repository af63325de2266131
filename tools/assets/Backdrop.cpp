/*
 * Supplies background pictures with a repeatable pseudo-random number and an edge-darkening
 * overlay, neither of which keeps state between calls.
 */
#include "tools/assets/Backdrop.h"

#include "tools/assets/Paint.h"
#include "tools/assets/Path.h"

#include <algorithm>
#include <cmath>

namespace Korvanel::Games::Quillory::Tools::Assets {

double Backdrop::Hash(std::uint32_t x, std::uint32_t y, std::uint32_t seed)
{
    std::uint32_t h = x * 0x8da6b343U ^ y * 0xd8163841U ^ seed * 0xcb1ab31fU;
    h ^= h >> 16U;
    h *= 0x7feb352dU;
    h ^= h >> 15U;
    h *= 0x846ca68bU;
    h ^= h >> 16U;
    // Dividing by 2^32 keeps the result below 1, as the largest hash is 4294967295.
    return static_cast<double>(h) / 4294967296.0;
}

void Backdrop::Vignette(Canvas& canvas, float strength)
{
    const double w = canvas.Width();
    const double h = canvas.Height();
    Path all;
    all.AddRect(0, 0, w, h);
    // Half the diagonal as radius puts full strength exactly on the corners, while the first 55
    // percent stays clear.
    canvas.Fill(all, Paint::Radial({w * 0.5, h * 0.5}, std::hypot(w, h) * 0.5,
                                   {{0.0F, Color::Hex(0x000000, 0.0F)},
                                    {0.55F, Color::Hex(0x000000, 0.0F)},
                                    {1.0F, Color::Hex(0x000000, strength)}}));
}

} // namespace Korvanel::Games::Quillory::Tools::Assets
