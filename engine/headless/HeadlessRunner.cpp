/*
 * Owns a world on the headless backend and advances it by a fixed delta. Every run method goes
 * through Step, which passes an application quit on to the world before the frame, and the run
 * loops stop once the world has quit. A built-in Screen is saved on construction and restored on
 * destruction.
 */
#include "engine/headless/HeadlessRunner.h"

#include "engine/core/InstalledService.h"
#include "engine/platform/Application.h"
#include "engine/platform/Resources.h"

#include <cmath>

namespace Engine {

namespace {

Vector2 DefaultScreen()
{
    if (const Screen* installed = InstalledService<Screen>::Get())
        return { static_cast<float>(installed->Width()), static_cast<float>(installed->Height()) };
    return { 1080.0F, 1920.0F };
}

} // namespace

HeadlessRunner::HeadlessRunner(float fixedDeltaSeconds)
    : HeadlessRunner(DefaultScreen(), fixedDeltaSeconds)
{
}

HeadlessRunner::HeadlessRunner(Vector2 screenPixels, float fixedDeltaSeconds)
    : backend(screenPixels)
    , delta(fixedDeltaSeconds)
{
    // An installed Screen is not saved or restored. The copy must be taken before Attach, which
    // resizes the current Screen.
    if (InstalledService<Screen>::Get() == nullptr) {
        builtInScreen = &Screen::Current();
        builtInBefore = *builtInScreen;
    }
    backend.Attach(world);
    world.AddFrameService(resources);
}

HeadlessRunner::~HeadlessRunner()
{
    if (builtInScreen != nullptr)
        *builtInScreen = *builtInBefore;
}

void HeadlessRunner::CurrentResources::AdvanceFrame()
{
    if (Resources* current = Resources::CurrentIfMade())
        current->AdvanceFrame();
}

bool HeadlessRunner::CurrentResources::NeedsFrames() const
{
    const Resources* current = Resources::CurrentIfMade();
    return current != nullptr && current->NeedsFrames();
}

void HeadlessRunner::Step()
{
    if (Application::Current().IsQuitRequested())
        world.RequestQuit();
    world.Frame(delta);
}

void HeadlessRunner::RunFrames(int count)
{
    for (int i = 0; i < count && !world.HasQuit(); ++i)
        Step();
}

void HeadlessRunner::RunFor(float seconds)
{
    if (seconds <= 0.0F || delta <= 0.0F)
        return;
    // The small subtraction absorbs float error: 0.1 / 0.02 in floats gives about 5.0000002, which
    // would otherwise round up to 6 frames instead of 5.
    RunFrames(static_cast<int>(std::ceil(static_cast<double>(seconds) / delta - 1e-6)));
}

bool HeadlessRunner::RunUntil(const std::function<bool()>& condition, int maxFrames)
{
    // The condition is first asked after a frame, so with maxFrames at 0 it is not asked at all.
    for (int i = 0; i < maxFrames && !world.HasQuit(); ++i) {
        Step();
        if (condition())
            return true;
    }
    return false;
}

} // namespace Engine
