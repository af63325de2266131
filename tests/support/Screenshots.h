#pragma once

// Reading back what the SDL renderer drew, for tests that draw a screen on SDL's offscreen
// driver and look at the picture it wrote.

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

namespace Engine::Testing {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

struct Rgb {
    int r, g, b;
    [[nodiscard]] int Luma() const { return (r * 3 + g * 6 + b) / 10; }
};

// Drawing needs no display, no sound card and no session bus (the CI may have set these).
inline void UseOffscreenSdl()
{
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 0);
}

// The PNG as 32-bit ARGB, or none (IMG_GetError says why).
inline SurfacePtr LoadPicture(const std::filesystem::path& png)
{
    SurfacePtr loaded(IMG_Load(png.c_str()), &SDL_FreeSurface);
    if (!loaded)
        return loaded;
    return SurfacePtr(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0), &SDL_FreeSurface);
}

inline Rgb At(const SDL_Surface& s, int x, int y)
{
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s.pixels) + y * s.pitch);
    Uint8 r = 0;
    Uint8 g = 0;
    Uint8 b = 0;
    SDL_GetRGB(row[x], s.format, &r, &g, &b);
    return { r, g, b };
}

inline bool Close(Rgb a, Rgb b)
{
    return std::abs(a.r - b.r) <= 2 && std::abs(a.g - b.g) <= 2 && std::abs(a.b - b.b) <= 2;
}

// Whether the picture has the colour at (x, y) or one pixel away.
inline bool MatchesNear(Rgb colour, const SDL_Surface& picture, int x, int y)
{
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const int nx = x + dx;
            const int ny = y + dy;
            if (nx >= 0 && ny >= 0 && nx < picture.w && ny < picture.h && Close(colour, At(picture, nx, ny)))
                return true;
        }
    }
    return false;
}

// The pixels of a picture drawn with dirty rectangles that a whole redraw does not have.
// SDL's software renderer samples a scaled picture one source pixel off where a clip
// rectangle cuts through it, so along a dirty rectangle's edge a line may come out shifted
// by a pixel; what a missed or stale rectangle leaves matches nothing nearby.
inline int CountDiffering(const SDL_Surface& incremental, const SDL_Surface& whole)
{
    int differing = 0;
    for (int y = 0; y < incremental.h; ++y) {
        for (int x = 0; x < incremental.w; ++x) {
            if (!MatchesNear(At(incremental, x, y), whole, x, y))
                ++differing;
        }
    }
    return differing;
}

} // namespace Engine::Testing
