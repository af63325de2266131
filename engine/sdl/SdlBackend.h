#pragma once

#include "engine/core/IBackend.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/sdl/UiRenderer.h"

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace Engine {

class Screen;
class TextLayout;

enum class RendererKind { Software, OpenGL };

// The SDL2 backend: one window, the UI tree drawn into it, and SDL's events turned into
// the engine's input.
//
// The software renderer draws straight into the window's own surface, which keeps its
// pixels between frames, and only the rectangles that changed are drawn and sent to the
// display. A resize (or full screen) keeps the renderer and its textures: the events of a
// frame are read first, and the new size is taken once, drawn whole on the next frame. The OpenGL renderer draws into a target texture that plays the same part and
// copies it to the window. With no display (SDL_VIDEODRIVER=offscreen or dummy) the
// software path runs unchanged, so screenshots need no screen.
class SdlBackend final : public IBackend {
public:
    struct Settings {
        std::string title = "Quillory";
        // The window in points; 0 picks 1280 by 720, or 80 % of a smaller display.
        int width = 0;
        int height = 0;
        RendererKind renderer = RendererKind::Software;
        // Lays out the labels; not owned. None uses TextLayout::Current().
        TextLayout* text = nullptr;
        Color background = Color::Black();
        // Kept in step with the window when given; not owned.
        Screen* screen = nullptr;
    };

    // Throws InvalidOperationException with SDL's reason when there is no window to be had,
    // or naming the font when there are no label faces.
    explicit SdlBackend(const Settings& settings);
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    void PollInput(World& world) override;
    void Render(World& world) override;

    // Sleeps until an event arrives or `seconds` have passed (infinity: until an event).
    void WaitForEvents(double seconds);
    // Whether the last Render changed any pixel.
    [[nodiscard]] bool LastFrameChanged() const { return changed; }
    // Whether the last Render showed pictures that better copies replace within a few frames.
    [[nodiscard]] bool Settling() const { return painter.Settling(); }
    // When the first frame reached the display (steady clock), for start-up measurements.
    [[nodiscard]] std::optional<std::chrono::steady_clock::time_point> FirstPresented() const { return firstPresented; }
    [[nodiscard]] Vector2 PixelSize() const;
    [[nodiscard]] UiRenderer& Painter() { return painter; }
    // Writes what the window shows as a PNG; logs and returns false on failure.
    bool SaveScreenshot(const std::filesystem::path& file);
    void ToggleFullscreen();
    // Asks for a window of this size in points; the frames follow once the window has it.
    void SetWindowSize(int width, int height);

private:
    void CreateRenderer();
    // The OpenGL renderer's lasting picture, at the window's size.
    void CreateTarget();
    void DestroyRenderer();
    // Reads the window's size in points and in pixels.
    void MeasureWindow();
    void FollowSize(World& world);
    void SetIcon();

    RendererKind kind;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    // The OpenGL renderer's lasting picture.
    SDL_Texture* target = nullptr;
    UiRenderer painter;
    Screen* screen;
    int pointWidth = 0;
    int pointHeight = 0;
    int pixelWidth = 0;
    int pixelHeight = 0;
    bool paused = false;
    bool changed = false;
    std::optional<std::chrono::steady_clock::time_point> firstPresented;
};

} // namespace Engine
