#pragma once

#include "engine/core/IFrameService.h"
#include "engine/core/World.h"
#include "engine/headless/HeadlessAudio.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/math/Vector2.h"
#include "engine/platform/Screen.h"

#include <functional>
#include <optional>

namespace Engine {

// A fresh world on the headless backend, run frame by frame with a fixed delta, the way
// the window loop runs the game: the world's screen size, the backend's and
// Screen::Current()'s agree from construction on; the current Resources completes
// asynchronous loads each frame; and Application::Quit (or the world's own quit request)
// ends the run once the quit hooks have run.
class HeadlessRunner {
public:
    // The screen is the installed Screen's size (a test's device), else 1080 by 1920
    // pixels; the built-in Screen takes that size while the runner lives.
    explicit HeadlessRunner(float fixedDeltaSeconds = 1.0F / 60.0F);
    // A screen of `screenPixels`; Screen::Current() takes that size.
    explicit HeadlessRunner(Vector2 screenPixels, float fixedDeltaSeconds = 1.0F / 60.0F);
    // Gives the built-in Screen back the size it had.
    ~HeadlessRunner();
    HeadlessRunner(const HeadlessRunner&) = delete;
    HeadlessRunner& operator=(const HeadlessRunner&) = delete;

    [[nodiscard]] World& GetWorld() { return world; }
    [[nodiscard]] HeadlessBackend& Backend() { return backend; }
    [[nodiscard]] float FixedDelta() const { return delta; }

    // Each of these stops early once the game has quit.
    void RunFrames(int count);
    // Runs whole frames until at least `seconds` have passed.
    void RunFor(float seconds);
    // Runs frames until the condition holds after one, at most `maxFrames`; false when it
    // never held, so that a test waiting for something that never happens fails instead of
    // hanging.
    bool RunUntil(const std::function<bool()>& condition, int maxFrames);

private:
    // Advances whichever Resources is current (without making the built-in one early).
    class CurrentResources final : public IFrameService {
    public:
        void AdvanceFrame() override;
        [[nodiscard]] bool NeedsFrames() const override;
    };

    // One frame; when the application has asked to quit, the game ends with it.
    void Step();

    // Set when the runner resized the built-in Screen: the Screen as it was.
    Screen* builtInScreen = nullptr;
    std::optional<Screen> builtInBefore;
    HeadlessBackend backend;
    CurrentResources resources;
    World world;
    // Sources and mixers keep time on this world's frames (made after it, gone before it).
    HeadlessAudio audio { world };
    float delta;
};

} // namespace Engine
