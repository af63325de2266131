/*
 * A small colour value usable in constant expressions, with a few named colours. Channels are
 * stored as given, without clamping to the range.
 */
#pragma once

namespace Engine {

// A colour with straight (not premultiplied) alpha, each channel from 0 to 1.
struct Color {
    // The defaults make an opaque white.
    float r = 1.0F;
    float g = 1.0F;
    float b = 1.0F;
    float a = 1.0F;

    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1.0F)
        : r(red)
        , g(green)
        , b(blue)
        , a(alpha)
    {
    }

    static constexpr Color White() { return { 1.0F, 1.0F, 1.0F, 1.0F }; }
    static constexpr Color Black() { return { 0.0F, 0.0F, 0.0F, 1.0F }; }
    // Black with zero alpha, so WithAlpha on it gives a black, not a white.
    static constexpr Color Clear() { return { 0.0F, 0.0F, 0.0F, 0.0F }; }
    static constexpr Color Green() { return { 0.0F, 1.0F, 0.0F, 1.0F }; }
    static constexpr Color Grey() { return { 0.5F, 0.5F, 0.5F, 1.0F }; }

    constexpr Color WithAlpha(float alpha) const { return { r, g, b, alpha }; }
    // Compares the floats exactly, with no tolerance, alpha included.
    constexpr bool operator==(const Color&) const = default;
};

} // namespace Engine
