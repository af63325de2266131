#pragma once

#include <string>

namespace Korvanel::Common::Utils {

struct ColorUtils {
    // "RRGGBBAA" in upper-case hexadecimal: each channel clamped to [0, 1], times 255,
    // rounded to the nearest integer with halves going to the even neighbour.
    static std::string ToHex(float r, float g, float b, float a);

    // Any colour with float members r, g, b and a.
    template <typename Color>
        requires requires(const Color& c) { c.r; c.g; c.b; c.a; }
    static std::string ToHex(const Color& color)
    {
        return ToHex(color.r, color.g, color.b, color.a);
    }
};

} // namespace Korvanel::Common::Utils
