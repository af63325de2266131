#include "common/timing/WatchdogTimer.h"

#include "base/Exceptions.h"

namespace Korvanel::Common::Watchdog::Impl {

WatchdogTimer::WatchdogTimer(Frame::API::IFrameEventsManager* frameEventsManager)
    : frameEventsManager(frameEventsManager)
{
    if (frameEventsManager == nullptr)
        throw Base::ArgumentNullException("frameEventsManager");
}

void WatchdogTimer::Kick()
{
    Reset();
}

void WatchdogTimer::Reset()
{
    Stop();
    Start();
}

void WatchdogTimer::Start()
{
    if (timeIntervalInMilliseconds <= 0) {
        RunTimeout();
        return;
    }
    auto armed = std::make_unique<Timing::Impl::FrameTimer>(frameEventsManager);
    armed->SetIntervalInMilliseconds(timeIntervalInMilliseconds);
    armed->SetElapsed([this] {
        // Drops the timer that is calling: nothing of it runs after this.
        Stop();
        RunTimeout();
    });
    armed->Start();
    timer = std::move(armed);
}

void WatchdogTimer::Stop()
{
    if (timer == nullptr)
        return;
    timer->Stop();
    timer.reset();
}

void WatchdogTimer::RunTimeout()
{
    // A copy: the action may replace itself or destroy the watchdog.
    const std::function<void()> action = timeout;
    if (action)
        action();
}

} // namespace Korvanel::Common::Watchdog::Impl
