#pragma once

#include "common/timing/ITimer.h"

#include <optional>

namespace Korvanel::Common::Timing::Impl {

// A one-shot countdown fed elapsed time by its owner: it fires Elapsed (once, stopped
// first) when more than the interval has been fed since Start. Elapsed may destroy the
// timer.
class Timer final : public API::ITimer {
public:
    void Start() override;
    void Stop() override { timer.reset(); }
    [[nodiscard]] std::int32_t IntervalInMilliseconds() const override { return intervalInMilliseconds; }
    void SetIntervalInMilliseconds(std::int32_t value) override { intervalInMilliseconds = value; }
    [[nodiscard]] const std::function<void()>& Elapsed() const override { return elapsed; }
    void SetElapsed(std::function<void()> value) override { elapsed = std::move(value); }

    // Nothing while stopped.
    void AddElapsedTimeInSeconds(float dt);
    // 0 while stopped.
    [[nodiscard]] float RemainingTimeInSeconds() const;
    [[nodiscard]] bool IsStopped() const { return !timer.has_value(); }

private:
    std::int32_t intervalInMilliseconds = 0;
    std::function<void()> elapsed;
    std::optional<float> timer;
    float elapsedTimeInSeconds = 0.0F;
};

} // namespace Korvanel::Common::Timing::Impl
