#include "engine/sdl/SdlRunner.h"

#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/sdl/SdlBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {

namespace {

double Now()
{
    return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

} // namespace

SdlRunner::SdlRunner(World& w, SdlBackend& b)
    : world(&w)
    , backend(&b)
{
}

void SdlRunner::Step(double deltaSeconds)
{
    world->Frame(static_cast<float>(deltaSeconds));
    ++frames;
    if (Application::Current().IsQuitRequested())
        world->RequestQuit();
}

void SdlRunner::Run(long long maxFrames)
{
    double last = Now();
    // A wake for input after waiting without a deadline counts as one short frame: time
    // stands still while the game waits for the player, so an animation the input starts
    // begins at its start. After a timed wait the time slept passes before the frame, which
    // is again a short one: the wait ends on time, in one wake however long it was.
    enum class Slept { No, ForInput, ForTime } slept = Slept::No;
    while (!world->HasQuit()) {
        const double start = Now();
        double elapsed = start - last;
        last = start;
        if (slept == Slept::ForTime && elapsed > FrameSeconds) {
            world->PassIdleTime(elapsed - FrameSeconds);
            elapsed = FrameSeconds;
        }
        Step(slept == Slept::ForInput ? std::min(elapsed, FrameSeconds) : elapsed);
        if (world->HasQuit() || (maxFrames > 0 && frames >= maxFrames))
            break;
        slept = Slept::No;
        if (!backend->LastFrameChanged() && !backend->Settling() && !world->NeedsNextFrame()) {
            const double wait = world->SecondsUntilNextWait();
            backend->WaitForEvents(wait);
            slept = std::isinf(wait) ? Slept::ForInput : Slept::ForTime;
            continue;
        }
        // Paced: without vsync a frame that took less than 1/60 s sleeps the rest.
        const double left = FrameSeconds - (Now() - start);
        if (left > 0.001)
            SDL_Delay(static_cast<Uint32>(left * 1000.0));
    }
}

void SdlRunner::RunFixedFrames(int count)
{
    for (int i = 0; i < count && !world->HasQuit(); ++i)
        Step(FrameSeconds);
}

} // namespace Engine
