/*
 * Moves the real and scaled clocks on, by capped frames or uncapped gaps.
 */
#include "engine/core/TimeState.h"

#include <algorithm>

namespace Engine {

void TimeState::Advance(float realDeltaSeconds)
{
    const float real = std::max(0.0F, realDeltaSeconds);
    ++frameCount;
    realTime += real;
    unscaledDeltaTime = std::min(real, MaximumDeltaTime);
    // A 2 s stall at scale 0.5 gives 1/3 * 0.5 = 1/6 s.
    deltaTime = unscaledDeltaTime * timeScale;
    scaledTime += deltaTime;
}

void TimeState::Pass(double realSeconds)
{
    const double real = std::max(0.0, realSeconds);
    realTime += real;
    scaledTime += real * timeScale;
}

} // namespace Engine
