#include "layouts/mainmenu/MenuPictures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <future>
#include <memory>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

namespace Korvanel::Games::Quillory::Layouts {

namespace {

using Engine::Color;
using Engine::Picture;
using Engine::PicturePtr;


std::uint8_t Byte(float value)
{
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0F, 1.0F) * 255.0F));
}

// `shade` gives what a pixel shows: a colour with straight alpha, from the pixel's centre in
// picture pixels (y down). A template, so that the shader inlines into the loop.
template <typename Shader>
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
    // The distance to the corner's circle; along the straight sides one of the two is 0,
    // and hypot gives the other exactly.
    const float outside = qx <= 0.0F ? std::max(qy, 0.0F) : (qy <= 0.0F ? qx : std::hypot(qx, qy));
    return outside + std::min(std::max(qx, qy), 0.0F) - r;
}

// Where a point lies against a five-pointed star centred at (cx, cy) with outer radius r,
// point up: its distance from the centre, and which side of the star's nearest edge it is on
// (`cross` negative on the centre's side; divided by `length`, its distance from the line).
struct StarPlace {
    float radius;
    float cross;
    float length;
};

StarPlace PlaceInStar(float x, float y, float cx, float cy, float r)
{
    constexpr float inner = 0.45F;
    const float dx = x - cx;
    const float dy = cy - y;
    const float radius = std::hypot(dx, dy);
    // Fold the angle into one of ten wedges and measure against the edge from a point to
    // the next inner corner.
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
    const float cross = (qx - px) * (sy - py) - (qy - py) * (sx - px);
    return { radius, cross, std::hypot(qx - px, qy - py) };
}

// Whether a point lies in the star: inside its circle and on the centre's side of the edge.
bool InStar(float x, float y, float cx, float cy, float r)
{
    const StarPlace place = PlaceInStar(x, y, cx, cy, r);
    return place.radius <= r && place.cross <= 0.0F;
}

// The share of a pixel inside a shape, from a 4 by 4 grid of samples.
template <typename Inside>
float Sampled(float x, float y, const Inside& inside)
{
    int hits = 0;
    for (int sy = 0; sy < 4; ++sy) {
        for (int sx = 0; sx < 4; ++sx)
            hits += inside(x - 0.5F + (static_cast<float>(sx) + 0.5F) / 4.0F, y - 0.5F + (static_cast<float>(sy) + 0.5F) / 4.0F) ? 1 : 0;
    }
    return static_cast<float>(hits) / 16.0F;
}

// The share of a pixel inside the star, as Sampled gives it. Every sample lies within
// 0.54 pixels of the pixel's centre, so a centre more than a pixel from the star's edge
// (and from its circle) has all samples on its own side: only pixels along the edge are
// sampled.
float StarCover(float x, float y, float cx, float cy, float r)
{
    // Outside the circle's square, the centre is outside the circle too.
    if (std::abs(x - cx) > r + 1.0F || std::abs(cy - y) > r + 1.0F)
        return 0.0F;
    const StarPlace centre = PlaceInStar(x, y, cx, cy, r);
    if (centre.radius > r + 1.0F)
        return 0.0F;
    if (centre.radius < r - 1.0F && std::abs(centre.cross) > centre.length)
        return centre.cross <= 0.0F ? 1.0F : 0.0F;
    return Sampled(x, y, [&](float px, float py) { return InStar(px, py, cx, cy, r); });
}

Color Mix(Color a, Color b, float t)
{
    return { a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t };
}

PicturePtr PaintCard()
{
    constexpr float w = MenuPictures::CardWidth;
    constexpr float h = MenuPictures::CardHeight;
    constexpr float radius = 36.0F;
    constexpr float border = 4.0F;
    return Paint("Menu/Card", MenuPictures::CardWidth, MenuPictures::CardHeight, [=](float x, float y) {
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
}

PicturePtr PaintStars(bool filled)
{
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
            const float body = StarCover(x, y, s.cx, s.cy, s.r);
            if (body <= 0.0F)
                continue;
            if (!filled)
                return slot.WithAlpha(slot.a * body);
            // A darker rim around a lighter face.
            const float face = StarCover(x, y, s.cx, s.cy + 1.5F, s.r - 6.0F);
            Color c = Mix(goldEdge, gold, face);
            c.a = body;
            return c;
        }
        return Color::Clear();
    });
}

PicturePtr PaintLock()
{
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
}

PicturePtr PaintShade()
{
    constexpr int height = 256;
    return Paint("Menu/Shade", 1, height, [](float, float y) {
        const float t = y / static_cast<float>(height);
        return Color::Black().WithAlpha(0.8F * std::pow(1.0F - t, 1.5F));
    });
}

// The pictures PaintAhead paints on a worker thread; each is taken by its first use.
struct Painted {
    PicturePtr card;
    std::array<PicturePtr, 2> stars;
    PicturePtr lock;
    PicturePtr shade;
};

std::future<Painted> ahead;
std::optional<Painted> painted;

// A picture made once and shared while it is shown: the one painted ahead (`slot` of it)
// when there is one, else painted now by `make`.
template <typename Slot, typename Make>
PicturePtr Shared(std::weak_ptr<const Picture>& cache, Slot slot, Make make)
{
    PicturePtr picture = cache.lock();
    if (picture != nullptr)
        return picture;
    if (ahead.valid())
        painted = ahead.get();
    if (painted)
        picture = std::move(slot(*painted));
    if (picture == nullptr)
        picture = make();
    cache = picture;
    return picture;
}

} // namespace

void MenuPictures::PaintAhead()
{
    if (ahead.valid() || painted)
        return;
    ahead = std::async(std::launch::async, [] {
        return Painted { PaintCard(), { PaintStars(false), PaintStars(true) }, PaintLock(), PaintShade() };
    });
}

PicturePtr MenuPictures::Card()
{
    static std::weak_ptr<const Picture> cache;
    return Shared(cache, [](Painted& p) -> PicturePtr& { return p.card; }, &PaintCard);
}

PicturePtr MenuPictures::Stars(bool filled)
{
    static std::array<std::weak_ptr<const Picture>, 2> cache;
    const std::size_t index = filled ? 1 : 0;
    return Shared(cache[index], [index](Painted& p) -> PicturePtr& { return p.stars[index]; }, [filled] { return PaintStars(filled); });
}

PicturePtr MenuPictures::Lock()
{
    static std::weak_ptr<const Picture> cache;
    return Shared(cache, [](Painted& p) -> PicturePtr& { return p.lock; }, &PaintLock);
}

PicturePtr MenuPictures::Shade()
{
    static std::weak_ptr<const Picture> cache;
    return Shared(cache, [](Painted& p) -> PicturePtr& { return p.shade; }, &PaintShade);
}

} // namespace Korvanel::Games::Quillory::Layouts
