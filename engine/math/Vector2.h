#pragma once

#include <cmath>

namespace Engine {

// A point or a size in the plane, in single precision like the screen layouts.
struct Vector2 {
    float x = 0.0F;
    float y = 0.0F;

    constexpr Vector2() = default;
    constexpr Vector2(float xValue, float yValue)
        : x(xValue)
        , y(yValue)
    {
    }

    static constexpr Vector2 Zero() { return { 0.0F, 0.0F }; }
    static constexpr Vector2 One() { return { 1.0F, 1.0F }; }
    static constexpr Vector2 Half() { return { 0.5F, 0.5F }; }

    constexpr Vector2 operator+(Vector2 o) const { return { x + o.x, y + o.y }; }
    constexpr Vector2 operator-(Vector2 o) const { return { x - o.x, y - o.y }; }
    constexpr Vector2 operator-() const { return { -x, -y }; }
    constexpr Vector2 operator*(float s) const { return { x * s, y * s }; }
    constexpr Vector2 operator/(float s) const { return { x / s, y / s }; }
    constexpr Vector2& operator+=(Vector2 o) { return *this = *this + o; }
    constexpr Vector2& operator-=(Vector2 o) { return *this = *this - o; }
    constexpr bool operator==(const Vector2&) const = default;

    // Component-wise product, as for scaling a size by a scale.
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return { a.x * b.x, a.y * b.y }; }
    static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
    static float Distance(Vector2 a, Vector2 b) { return std::hypot(a.x - b.x, a.y - b.y); }
};

} // namespace Engine
