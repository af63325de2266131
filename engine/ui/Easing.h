#pragma once

namespace Engine {

// How a tween's progress maps to its value: evenly, slow at the start, slow at the end,
// or slow at both ends.
enum class Easing { Linear, EaseIn, EaseOut, EaseInOut };

// The eased fraction of the way for a fraction `u` of the time, clamped to [0, 1]: 0 at
// the start and exactly 1 at the end for every curve.
[[nodiscard]] constexpr float Ease(Easing easing, float u)
{
    u = u < 0.0F ? 0.0F : (u > 1.0F ? 1.0F : u);
    switch (easing) {
    case Easing::Linear:
        break;
    case Easing::EaseIn:
        return u * u;
    case Easing::EaseOut:
        return 1.0F - (1.0F - u) * (1.0F - u);
    case Easing::EaseInOut:
        return u * u * (3.0F - 2.0F * u);
    }
    return u;
}

} // namespace Engine
