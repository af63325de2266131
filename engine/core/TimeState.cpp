#include "engine/core/TimeState.h"

#include <algorithm>

namespace Engine {

void TimeState::Advance(float realDeltaSeconds)
{
    const float real = std::max(0.0F, realDeltaSeconds);
    ++frameCount;
    realTime += real;
    unscaledDeltaTime = std::min(real, MaximumDeltaTime);
    deltaTime = unscaledDeltaTime * timeScale;
    scaledTime += deltaTime;
}

} // namespace Engine
