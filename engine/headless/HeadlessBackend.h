#pragma once

#include "engine/core/IBackend.h"
#include "engine/core/InputState.h"
#include "engine/core/KeyCode.h"
#include "engine/math/Vector2.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace Engine {

// A backend without a window: a screen of a set size, nothing drawn, and input that a test
// or tool scripts ahead of time, frame by frame.
class HeadlessBackend final : public IBackend {
public:
    explicit HeadlessBackend(Vector2 screenPixels = { 1080.0F, 1920.0F })
        : screen(screenPixels)
    {
    }

    // Becomes `world`'s backend; the world's screen size and Screen::Current()'s are this
    // one's from now on, before any frame runs.
    void Attach(World& world);
    [[nodiscard]] Vector2 ScreenSize() const { return screen; }
    // Takes effect at once on the attached world and on Screen::Current(), as a window
    // resized by hand would on the next frame.
    void SetScreenSize(Vector2 pixels);

    // Reports `event` into the input of the frame `framesFromNow` after the next one (0: the
    // next frame).
    void Queue(std::function<void(InputState&)> event, int framesFromNow = 0);
    // The key goes down on the next frame and up on the one after.
    void QueueKeyPress(KeyCode key);
    // The pointer moves to `pixels` and its first button goes down and up, on the next frame.
    void QueueClick(Vector2 pixels);

    [[nodiscard]] std::int64_t FramesRendered() const { return framesRendered; }

    void PollInput(World& world) override;
    void Render(World& world) override;

private:
    struct Scripted {
        int framesFromNow;
        std::function<void(InputState&)> event;
    };

    // Brings the world's screen size and Screen::Current()'s in line with this one.
    void Follow(World& world) const;

    Vector2 screen;
    World* attached = nullptr;
    std::vector<Scripted> script;
    std::int64_t framesRendered = 0;
};

} // namespace Engine
