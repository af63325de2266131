#include "common/timing/Timer.h"

namespace Korvanel::Common::Timing::Impl {

void Timer::Start()
{
    if (timer)
        return;
    elapsedTimeInSeconds = 0.0F;
    timer = static_cast<float>(intervalInMilliseconds) / 1000.0F;
}

void Timer::AddElapsedTimeInSeconds(float dt)
{
    if (!timer)
        return;
    elapsedTimeInSeconds += dt;
    if (elapsedTimeInSeconds > *timer) {
        Stop();
        // A copy: the action may replace itself or destroy this timer.
        const std::function<void()> action = elapsed;
        if (action)
            action();
    }
}

float Timer::RemainingTimeInSeconds() const
{
    return timer ? *timer - elapsedTimeInSeconds : 0.0F;
}

} // namespace Korvanel::Common::Timing::Impl
