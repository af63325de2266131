#pragma once

namespace Engine {

class SdlBackend;
class World;

// The frame loop on a window. It runs frames while something changes, at the display's
// refresh with vsync or at most 60 a second without; when nothing animates, nothing was
// drawn and no routine is due, it sleeps until input arrives or the next timed wait is
// over, so an idle game costs no CPU.
class SdlRunner {
public:
    static constexpr double FrameSeconds = 1.0 / 60.0;

    SdlRunner(World& world, SdlBackend& backend);

    // Until the game quits (the window closed, or the application asked to); `maxFrames`
    // above 0 ends it after that many frames.
    void Run(long long maxFrames = 0);
    // Exactly `count` frames with a fixed 1/60 s step and no waiting: screenshots and tests
    // see the same frames on every run.
    void RunFixedFrames(int count);

private:
    void Step(double deltaSeconds);

    World* world;
    SdlBackend* backend;
    long long frames = 0;
};

} // namespace Engine
