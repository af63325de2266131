#pragma once

#include "engine/core/World.h"

#include <cstdint>

namespace Engine {

// The current world's frame clock, readable from anywhere.
class Time {
public:
    // Scaled seconds the current frame stands for.
    static float DeltaTime() { return World::Current().Timing().DeltaTime(); }
    static float UnscaledDeltaTime() { return World::Current().Timing().UnscaledDeltaTime(); }
    // Scaled seconds since the world started.
    static double ScaledTime() { return World::Current().Timing().ScaledTime(); }
    static double RealTimeSinceStartup() { return World::Current().Timing().RealTimeSinceStartup(); }
    static std::int64_t FrameCount() { return World::Current().Timing().FrameCount(); }
    static float TimeScale() { return World::Current().Timing().TimeScale(); }
    static void SetTimeScale(float scale) { World::Current().Timing().SetTimeScale(scale); }
};

} // namespace Engine
