#include "engine/sdl/SdlBackend.h"

#include "base/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/PngWriter.h"
#include "engine/platform/Screen.h"
#include "engine/sdl/SdlInput.h"
#include "engine/text/TextLayout.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

namespace {

[[noreturn]] void Fail(const std::string& what)
{
    throw Base::InvalidOperationException(what + ": " + SDL_GetError());
}

// The surface's pixels as an RGB PNG: why it failed, or empty once written.
std::string WriteScreenshot(const SDL_Surface& picture, const std::filesystem::path& file)
{
    const int stride = picture.w * 3;
    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(stride) * static_cast<std::size_t>(picture.h));
    if (SDL_ConvertPixels(picture.w, picture.h, picture.format->format, picture.pixels, picture.pitch,
                          SDL_PIXELFORMAT_RGB24, rgb.data(), stride) != 0)
        return SDL_GetError();
    return PngWriter::WriteRgb(file, picture.w, picture.h, stride, rgb);
}

} // namespace

SdlBackend::SdlBackend(const Settings& settings)
    : kind(settings.renderer)
    , painter(settings.text != nullptr ? *settings.text : TextLayout::Current())
    , screen(settings.screen)
{
    // The software path draws into the window's own pixels (shared memory on X11), which
    // is what keeps unchanged pixels between frames; a texture behind it would not.
    if (kind == RendererKind::Software)
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    else
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        Fail("Cannot start SDL's video");

    int width = settings.width;
    int height = settings.height;
    if (width <= 0 || height <= 0) {
        width = 1280;
        height = 720;
        SDL_Rect usable;
        if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
            width = std::min(width, usable.w * 4 / 5);
            height = std::min(height, usable.h * 4 / 5);
        }
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (kind == RendererKind::OpenGL)
        flags |= SDL_WINDOW_OPENGL;
    window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (window == nullptr) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        Fail("Cannot open a window");
    }
    SetIcon();
    float dpi = 0.0F;
    if (screen != nullptr && SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window), &dpi, nullptr, nullptr) == 0 && dpi > 0.0F)
        screen->SetDpi(dpi);
    painter.SetBackground(settings.background);
    try {
        CreateRenderer();
    } catch (...) {
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw;
    }
}

SdlBackend::~SdlBackend()
{
    DestroyRenderer();
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void SdlBackend::CreateRenderer()
{
    if (kind == RendererKind::Software) {
        // Bound to the window, the software renderer takes the window's new pixels after a
        // resize by itself and keeps its textures, so a resize uploads nothing again.
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        if (renderer == nullptr)
            Fail("Cannot start the software renderer");
    } else {
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
        if (renderer == nullptr)
            Fail("Cannot start the OpenGL renderer");
    }
    MeasureWindow();
    if (kind == RendererKind::OpenGL)
        CreateTarget();
    painter.SetRenderer(renderer);
}

void SdlBackend::CreateTarget()
{
    if (target != nullptr)
        SDL_DestroyTexture(target);
    target = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, std::max(pixelWidth, 1), std::max(pixelHeight, 1));
    if (target == nullptr)
        Fail("Cannot make the OpenGL renderer's picture");
}

void SdlBackend::MeasureWindow()
{
    SDL_GetWindowSize(window, &pointWidth, &pointHeight);
    // With the lasting picture as its target the renderer would give that picture's size.
    if (SDL_GetRenderTarget(renderer) != nullptr)
        SDL_SetRenderTarget(renderer, nullptr);
    SDL_GetRendererOutputSize(renderer, &pixelWidth, &pixelHeight);
}

void SdlBackend::DestroyRenderer()
{
    painter.SetRenderer(nullptr);
    if (target != nullptr)
        SDL_DestroyTexture(target);
    target = nullptr;
    if (renderer != nullptr)
        SDL_DestroyRenderer(renderer);
    renderer = nullptr;
}

Vector2 SdlBackend::PixelSize() const
{
    return { static_cast<float>(pixelWidth), static_cast<float>(pixelHeight) };
}

void SdlBackend::FollowSize(World& world)
{
    world.SetScreenSize(PixelSize());
    if (screen != nullptr && (screen->Width() != pixelWidth || screen->Height() != pixelHeight))
        screen->SetSize(pixelWidth, pixelHeight);
}

void SdlBackend::PollInput(World& world)
{
    FollowSize(world);
    bool resized = false;
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        const Vector2 scale { pointWidth > 0 ? static_cast<float>(pixelWidth) / static_cast<float>(pointWidth) : 1.0F,
            pointHeight > 0 ? static_cast<float>(pixelHeight) / static_cast<float>(pointHeight) : 1.0F };
        const SdlInput::Signal signal = SdlInput::Translate(event, world.Input(), scale, PixelSize());
        switch (signal) {
        case SdlInput::Signal::None:
            break;
        case SdlInput::Signal::Quit:
            world.RequestQuit();
            break;
        case SdlInput::Signal::Pause:
        case SdlInput::Signal::Resume:
            // Focus and minimise both report; the game hears of each change once.
            if ((signal == SdlInput::Signal::Pause) != paused) {
                paused = signal == SdlInput::Signal::Pause;
                world.SetApplicationPaused(paused);
            }
            break;
        case SdlInput::Signal::ToggleFullscreen:
            ToggleFullscreen();
            break;
        case SdlInput::Signal::Resized:
            // Measured at once, so that the pointer events after it are read at the new size;
            // the rest waits until every event of the frame is in, so that a drag's many
            // sizes cost one change.
            MeasureWindow();
            resized = true;
            break;
        case SdlInput::Signal::Exposed:
            painter.Invalidate();
            break;
        }
    }
    if (resized) {
        // The window's pixels are new: the OpenGL renderer's lasting picture is remade at
        // their size (its textures stay), and either way the next frame is drawn whole.
        if (kind == RendererKind::OpenGL)
            CreateTarget();
        painter.Invalidate();
        FollowSize(world);
    }
}

void SdlBackend::Render(World& world)
{
    if (renderer == nullptr)
        return;
    if (target != nullptr)
        SDL_SetRenderTarget(renderer, target);
    const DirtyRegion& dirty = painter.Draw(world, pixelWidth, pixelHeight);
    changed = dirty.Count() > 0;
    if (!changed)
        return;
    if (kind == RendererKind::Software) {
        // Only the changed rectangles travel to the display: the renderer's own present
        // would send the whole window.
        SDL_RenderFlush(renderer);
        std::array<SDL_Rect, DirtyRegion::MaxBoxes> rects {};
        for (std::size_t i = 0; i < dirty.Count(); ++i)
            rects[i] = { dirty.At(i).x, dirty.At(i).y, dirty.At(i).w, dirty.At(i).h };
        SDL_UpdateWindowSurfaceRects(window, rects.data(), static_cast<int>(dirty.Count()));
    } else {
        SDL_SetRenderTarget(renderer, nullptr);
        SDL_RenderCopy(renderer, target, nullptr, nullptr);
        SDL_RenderPresent(renderer);
    }
    if (!firstPresented)
        firstPresented = std::chrono::steady_clock::now();
}

void SdlBackend::WaitForEvents(double seconds)
{
    if (std::isinf(seconds)) {
        SDL_WaitEvent(nullptr);
        return;
    }
    // A day at most: the loop looks again then, and the count stays inside an int.
    const int milliseconds = static_cast<int>(std::ceil(std::min(seconds, 86400.0) * 1000.0));
    if (milliseconds > 0)
        SDL_WaitEventTimeout(nullptr, milliseconds);
}

bool SdlBackend::SaveScreenshot(const std::filesystem::path& file)
{
    SDL_Surface* picture = nullptr;
    if (kind == RendererKind::Software) {
        picture = SDL_GetWindowSurface(window);
    } else if (target != nullptr) {
        picture = SDL_CreateRGBSurfaceWithFormat(0, pixelWidth, pixelHeight, 32, SDL_PIXELFORMAT_ARGB8888);
        if (picture != nullptr) {
            SDL_SetRenderTarget(renderer, target);
            SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, picture->pixels, picture->pitch);
            SDL_SetRenderTarget(renderer, nullptr);
        }
    }
    std::string failure = picture != nullptr ? WriteScreenshot(*picture, file) : std::string(SDL_GetError());
    if (!failure.empty())
        Log::Error("Cannot write the screenshot " + file.string() + ": " + failure);
    if (picture != nullptr && kind != RendererKind::Software)
        SDL_FreeSurface(picture);
    return failure.empty();
}

void SdlBackend::ToggleFullscreen()
{
    const bool full = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    if (SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
        Log::Warning(std::string("Cannot change to or from full screen: ") + SDL_GetError());
}

void SdlBackend::SetWindowSize(int width, int height)
{
    SDL_SetWindowSize(window, width, height);
}

void SdlBackend::SetIcon()
{
    // A small ivory tile with a red dot, drawn here so that no picture file is needed.
    constexpr int Size = 32;
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormat(0, Size, Size, 32, SDL_PIXELFORMAT_ARGB8888);
    if (icon == nullptr)
        return;
    for (int y = 0; y < Size; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(icon->pixels) + y * icon->pitch);
        for (int x = 0; x < Size; ++x) {
            const bool inside = x >= 4 && x < 28 && y >= 2 && y < 30;
            const bool edge = inside && (x < 6 || x >= 26 || y < 4 || y >= 28);
            const int dx = x - 16;
            const int dy = y - 16;
            Uint32 colour = 0x00000000U;
            if (edge)
                colour = 0xFF2E7D4FU;
            else if (inside && dx * dx + dy * dy <= 36)
                colour = 0xFFC0392BU;
            else if (inside)
                colour = 0xFFF8F1E0U;
            row[x] = colour;
        }
    }
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}

} // namespace Engine
