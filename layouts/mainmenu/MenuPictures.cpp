#include "layouts/mainmenu/MenuPictures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace Korvanel::Games::Quillory::Layouts {

namespace {

using Engine::Color;
using Engine::Picture;
using Engine::PicturePtr;

// What a pixel shows: a colour with straight alpha, from the pixel's centre in picture
// pixels (y down).
using Shader = std::function<Color(float x, float y)>;

std::uint8_t Byte(float value)
{
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0F, 1.0F) * 255.0F));
}

PicturePtr Paint(std::string name, int width, int height, const Shader& shade)
{
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4U);
    std::size_t at = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Color c = shade(static_cast<float>(x) + 0.5F, static_cast<float>(y) + 0.5F);
            pixels[at++] = Byte(c.r);
            pixels[at++] = Byte(c.g);
            pixels[at++] = Byte(c.b);
            pixels[at++] = Byte(c.a);
        }
    }
    return std::make_shared<const Picture>(std::move(name), width, height, std::move(pixels));
}

// How much of a pixel lies inside a shape whose signed distance (negative inside) at its
// centre is `distance`: a one-pixel ramp across the edge.
float Coverage(float distance)
{
    return std::clamp(0.5F - distance, 0.0F, 1.0F);
}

// Signed distance to a rectangle centred at (cx, cy), half sizes (hx, hy), corner radius r.
float RoundedBox(float x, float y, float cx, float cy, float hx, float hy, float r)
{
    const float qx = std::abs(x - cx) - hx + r;
    const float qy = std::abs(y - cy) - hy + r;
    const float outside = std::hypot(std::max(qx, 0.0F), std::max(qy, 0.0F));
    return outside + std::min(std::max(qx, qy), 0.0F) - r;
}

// Whether a point lies in a five-pointed star centred at (cx, cy) with outer radius r,
// point up.
bool InStar(float x, float y, float cx, float cy, float r)
{
    constexpr float inner = 0.45F;
    const float dx = x - cx;
    const float dy = cy - y;
    const float radius = std::hypot(dx, dy);
    if (radius > r)
        return false;
    // Fold the angle into one of ten wedges and test against the edge from a point to the
    // next inner corner.
    constexpr float wedge = std::numbers::pi_v<float> / 5.0F;
    float angle = std::atan2(dx, dy);
    angle = std::fmod(std::abs(angle), 2.0F * wedge);
    if (angle > wedge)
        angle = 2.0F * wedge - angle;
    const float px = 0.0F;
    const float py = r;
    const float qx = r * inner * std::sin(wedge);
    const float qy = r * inner * std::cos(wedge);
    const float sx = radius * std::sin(angle);
    const float sy = radius * std::cos(angle);
    // Inside when on the centre's side of the line from the point to the inner corner.
    return (qx - px) * (sy - py) - (qy - py) * (sx - px) <= 0.0F;
}

// The share of a pixel inside a shape, from a 4 by 4 grid of samples.
float Sampled(float x, float y, const std::function<bool(float, float)>& inside)
{
    int hits = 0;
    for (int sy = 0; sy < 4; ++sy) {
        for (int sx = 0; sx < 4; ++sx)
            hits += inside(x - 0.5F + (static_cast<float>(sx) + 0.5F) / 4.0F, y - 0.5F + (static_cast<float>(sy) + 0.5F) / 4.0F) ? 1 : 0;
    }
    return static_cast<float>(hits) / 16.0F;
}

Color Mix(Color a, Color b, float t)
{
    return { a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t };
}

// A picture made once and shared while it is shown.
PicturePtr Shared(std::weak_ptr<const Picture>& cache, const std::function<PicturePtr()>& make)
{
    PicturePtr picture = cache.lock();
    if (picture == nullptr) {
        picture = make();
        cache = picture;
    }
    return picture;
}

} // namespace

PicturePtr MenuPictures::Card()
{
    static std::weak_ptr<const Picture> cache;
    return Shared(cache, [] {
        constexpr float w = CardWidth;
        constexpr float h = CardHeight;
        constexpr float radius = 36.0F;
        constexpr float border = 4.0F;
        return Paint("Menu/Card", CardWidth, CardHeight, [=](float x, float y) {
            const float outer = RoundedBox(x, y, w / 2.0F, h / 2.0F, w / 2.0F - 1.0F, h / 2.0F - 1.0F, radius);
            const float inner = outer + border;
            const Color top { 0.30F, 0.30F, 0.32F, 1.0F };
            const Color bottom { 0.17F, 0.17F, 0.19F, 1.0F };
            const Color edge { 0.62F, 0.60F, 0.56F, 1.0F };
            const Color fill = Mix(top, bottom, y / h);
            Color c = Mix(edge, fill, Coverage(inner));
            c.a = Coverage(outer);
            return c;
        });
    });
}

PicturePtr MenuPictures::Stars(bool filled)
{
    static std::array<std::weak_ptr<const Picture>, 2> cache;
    return Shared(cache[filled ? 1 : 0], [filled] {
        constexpr int width = 240;
        constexpr int height = 80;
        struct Star {
            float cx, cy, r;
        };
        constexpr std::array<Star, 3> stars { { { 42.0F, 46.0F, 30.0F }, { 120.0F, 40.0F, 38.0F }, { 198.0F, 46.0F, 30.0F } } };
        const Color gold { 1.0F, 0.80F, 0.24F, 1.0F };
        const Color goldEdge { 0.60F, 0.38F, 0.06F, 1.0F };
        const Color slot { 1.0F, 1.0F, 1.0F, 0.16F };
        return Paint(filled ? "Menu/Stars" : "Menu/StarSlots", width, height, [=](float x, float y) {
            for (const Star& s : stars) {
                const float body = Sampled(x, y, [&](float px, float py) { return InStar(px, py, s.cx, s.cy, s.r); });
                if (body <= 0.0F)
                    continue;
                if (!filled)
                    return slot.WithAlpha(slot.a * body);
                // A darker rim around a lighter face.
                const float face = Sampled(x, y, [&](float px, float py) { return InStar(px, py, s.cx, s.cy + 1.5F, s.r - 6.0F); });
                Color c = Mix(goldEdge, gold, face);
                c.a = body;
                return c;
            }
            return Color::Clear();
        });
    });
}

PicturePtr MenuPictures::Lock()
{
    static std::weak_ptr<const Picture> cache;
    return Shared(cache, [] {
        constexpr int size = 96;
        return Paint("Menu/Lock", size, size, [](float x, float y) {
            // The body, with a keyhole cut out.
            const float body = RoundedBox(x, y, 48.0F, 64.0F, 30.0F, 24.0F, 7.0F);
            const float hole = std::min(std::hypot(x - 48.0F, y - 58.0F) - 6.0F, RoundedBox(x, y, 48.0F, 68.0F, 3.0F, 9.0F, 1.5F));
            const float cutBody = std::max(body, -hole);
            // The shackle: a ring's upper half and its two legs.
            const float ring = std::abs(std::hypot(x - 48.0F, y - 36.0F) - 18.0F) - 6.0F;
            const float legs = std::max(std::abs(std::abs(x - 48.0F) - 18.0F) - 6.0F, y - 46.0F);
            const float shackle = y <= 36.0F ? ring : legs;
            return Color::White().WithAlpha(Coverage(std::min(cutBody, shackle)));
        });
    });
}

PicturePtr MenuPictures::Shade()
{
    static std::weak_ptr<const Picture> cache;
    return Shared(cache, [] {
        constexpr int height = 256;
        return Paint("Menu/Shade", 1, height, [](float, float y) {
            const float t = y / static_cast<float>(height);
            return Color::Black().WithAlpha(0.8F * std::pow(1.0F - t, 1.5F));
        });
    });
}

} // namespace Korvanel::Games::Quillory::Layouts
