#pragma once

#include "common/lifecycle/IFrameEventsManager.h"
#include "common/timing/Timer.h"

namespace Korvanel::Common::Timing::Impl {

// A countdown that feeds itself real time (Engine::Time::RealTimeSinceStartup, unaffected
// by the time scale) on the frame hub's Updated, so it fires on the first frame at which
// more than the interval has passed. It listens to the hub only while running, and leaves
// it before the caller's Elapsed runs. Elapsed may destroy the timer.
class FrameTimer final : public API::ITimer {
public:
    // Throws Base::ArgumentNullException("frameEventsManager") for none.
    explicit FrameTimer(Frame::API::IFrameEventsManager* frameEventsManager);
    ~FrameTimer() override;
    FrameTimer(const FrameTimer&) = delete;
    FrameTimer& operator=(const FrameTimer&) = delete;

    // Restarts from zero also when running.
    void Start() override;
    void Stop() override;
    [[nodiscard]] std::int32_t IntervalInMilliseconds() const override { return timer.IntervalInMilliseconds(); }
    void SetIntervalInMilliseconds(std::int32_t value) override { timer.SetIntervalInMilliseconds(value); }
    // The action installed on the inner timer: Stop, then the caller's.
    [[nodiscard]] const std::function<void()>& Elapsed() const override { return timer.Elapsed(); }
    void SetElapsed(std::function<void()> value) override;

private:
    void HandleUpdated(const void* sender, const Base::EventArgs& e);

    Timer timer;
    // The hub's event rather than the hub: the event outlives it (see FrameEventsManager).
    Base::Event<>& updated;
    // Seconds as a double: a float would lose whole frames after a few hours of running.
    double lastRealtimeSinceStartup = 0.0;
    bool listening = false;
};

} // namespace Korvanel::Common::Timing::Impl
