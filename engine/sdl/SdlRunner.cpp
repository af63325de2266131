#include "engine/sdl/SdlRunner.h"

#include "engine/core/TimeState.h"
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
    // begins at its start.
    bool waitedForInput = false;
    while (!world->HasQuit()) {
        const double start = Now();
        const double elapsed = start - last;
        last = start;
        Step(waitedForInput ? std::min(elapsed, FrameSeconds) : elapsed);
        if (world->HasQuit() || (maxFrames > 0 && frames >= maxFrames))
            break;
        waitedForInput = false;
        if (!backend->LastFrameChanged() && !world->NeedsNextFrame()) {
            const double wait = world->SecondsUntilNextWait();
            if (std::isinf(wait)) {
                backend->WaitForEvents(wait);
                waitedForInput = true;
            } else {
                // In steps no longer than the longest frame the clock accepts, so that
                // scaled time keeps up with the wait.
                backend->WaitForEvents(std::min(wait, static_cast<double>(TimeState::MaximumDeltaTime)));
            }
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
