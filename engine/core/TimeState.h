#pragma once

#include <cstdint>

namespace Engine {

// The frame clock of one engine world.
class TimeState {
public:
    // A long stall (a debugger, a dragged window) counts as this much game time at most.
    static constexpr float MaximumDeltaTime = 1.0F / 3.0F;

    // Starts a new frame that follows `realDeltaSeconds` of real time.
    void Advance(float realDeltaSeconds);
    // Real time that passed between frames while nothing moved: the clocks go on by it, with
    // no frame and no limit, so a long timed wait ends on time.
    void Pass(double realSeconds);

    [[nodiscard]] float DeltaTime() const { return deltaTime; }
    [[nodiscard]] float UnscaledDeltaTime() const { return unscaledDeltaTime; }
    // Scaled seconds since the world started, the clock that waits and tweens use.
    [[nodiscard]] double ScaledTime() const { return scaledTime; }
    [[nodiscard]] double RealTimeSinceStartup() const { return realTime; }
    // The number of the frame being run; 0 before the first.
    [[nodiscard]] std::int64_t FrameCount() const { return frameCount; }
    [[nodiscard]] float TimeScale() const { return timeScale; }
    void SetTimeScale(float scale) { timeScale = scale < 0.0F ? 0.0F : scale; }

private:
    float deltaTime = 0.0F;
    float unscaledDeltaTime = 0.0F;
    double scaledTime = 0.0;
    double realTime = 0.0;
    std::int64_t frameCount = 0;
    float timeScale = 1.0F;
};

} // namespace Engine
