#pragma once

#include "common/lifecycle/IFrameEventsManager.h"
#include "common/timing/FrameTimer.h"
#include "common/timing/IWatchdogTimer.h"

#include <memory>

namespace Korvanel::Common::Watchdog::Impl {

// Each Kick arms a fresh frame timer; Timeout runs once (the watchdog disarmed first) when
// no Kick came within the interval after the last one. With an interval of 0 or less, Kick
// runs Timeout at once. Timeout may kick again, or destroy the watchdog.
class WatchdogTimer final : public API::IWatchdogTimer {
public:
    // Throws Base::ArgumentNullException("frameEventsManager") for none. The hub must
    // outlive the arming of every timer.
    explicit WatchdogTimer(Frame::API::IFrameEventsManager* frameEventsManager);

    void Kick() override;
    [[nodiscard]] std::int32_t TimeIntervalInMilliseconds() const override { return timeIntervalInMilliseconds; }
    void SetTimeIntervalInMilliseconds(std::int32_t value) override { timeIntervalInMilliseconds = value; }
    [[nodiscard]] const std::function<void()>& Timeout() const override { return timeout; }
    void SetTimeout(std::function<void()> value) override { timeout = std::move(value); }

    // Armed: a timer runs.
    [[nodiscard]] bool IsArmed() const { return timer != nullptr; }
    void Stop();

private:
    void Start();
    void Reset();
    void RunTimeout();

    Frame::API::IFrameEventsManager* frameEventsManager;
    std::unique_ptr<Timing::Impl::FrameTimer> timer;
    std::int32_t timeIntervalInMilliseconds = 0;
    std::function<void()> timeout;
};

} // namespace Korvanel::Common::Watchdog::Impl
