/*
 * Holds a colour as four floats and derives new colours from it by value, leaving the original
 * unchanged.
 */
#pragma once

#include <cstdint>

namespace Korvanel::Games::Quillory::Tools::Assets {

// A straight (not premultiplied) colour, channels in 0..1.
struct Color {
    float r = 0.0F, g = 0.0F, b = 0.0F, a = 1.0F;

    // Takes 0xRRGGBB; 0x1d4e9e gives 29 / 255, 78 / 255 and 158 / 255.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1.0F)
    {
        return {static_cast<float>((rgb >> 16U) & 0xFFU) / 255.0F, static_cast<float>((rgb >> 8U) & 0xFFU) / 255.0F,
                static_cast<float>(rgb & 0xFFU) / 255.0F, alpha};
    }

    [[nodiscard]] constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    // Linear blend towards o by t (0 keeps this colour).
    [[nodiscard]] constexpr Color Mix(Color o, float t) const
    {
        // t is not clamped, so values outside 0..1 overshoot.
        return {r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t, a + (o.a - a) * t};
    }
    // Passing the colour's own alpha as the target keeps transparency unchanged.
    [[nodiscard]] constexpr Color Darker(float t) const { return Mix({0.0F, 0.0F, 0.0F, a}, t); }
    [[nodiscard]] constexpr Color Lighter(float t) const { return Mix({1.0F, 1.0F, 1.0F, a}, t); }
};

} // namespace Korvanel::Games::Quillory::Tools::Assets
