#include "engine/headless/HeadlessRunner.h"

#include <cmath>

namespace Engine {

HeadlessRunner::HeadlessRunner(float fixedDeltaSeconds)
    : delta(fixedDeltaSeconds)
{
    world.SetBackend(&backend);
}

void HeadlessRunner::RunFrames(int count)
{
    for (int i = 0; i < count; ++i)
        world.Frame(delta);
}

void HeadlessRunner::RunFor(float seconds)
{
    if (seconds <= 0.0F || delta <= 0.0F)
        return;
    RunFrames(static_cast<int>(std::ceil(static_cast<double>(seconds) / delta - 1e-6)));
}

bool HeadlessRunner::RunUntil(const std::function<bool()>& condition, int maxFrames)
{
    for (int i = 0; i < maxFrames; ++i) {
        world.Frame(delta);
        if (condition())
            return true;
    }
    return false;
}

} // namespace Engine
