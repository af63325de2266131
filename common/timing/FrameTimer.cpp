/*
 * Drives an inner countdown from the frame hub's update event. Start subscribes and notes the
 * clock; each update feeds the inner timer the real time since the previous one, and its firing
 * unsubscribes before the caller's action runs.
 */
#include "common/timing/FrameTimer.h"

#include "base/Delegate.h"
#include "base/Exceptions.h"
#include "engine/core/Time.h"

namespace Korvanel::Common::Timing::Impl {

namespace {

// Tests the pointer inside the initialiser list, since the event reference must be bound before
// the constructor's body runs.
Base::Event<>& UpdatedOf(Frame::API::IFrameEventsManager* frameEventsManager)
{
    if (frameEventsManager == nullptr)
        throw Base::ArgumentNullException("frameEventsManager");
    return frameEventsManager->Updated();
}

} // namespace

FrameTimer::FrameTimer(Frame::API::IFrameEventsManager* frameEventsManager)
    : updated(UpdatedOf(frameEventsManager))
{
}

FrameTimer::~FrameTimer()
{
    Stop();
}

void FrameTimer::Start()
{
    // Without this a running inner timer would ignore Start and keep its elapsed time, and the
    // handler would be subscribed twice.
    Stop();
    timer.Start();
    lastRealtimeSinceStartup = Engine::Time::RealTimeSinceStartup();
    updated += Base::Bind<&FrameTimer::HandleUpdated>(this);
    listening = true;
}

void FrameTimer::Stop()
{
    if (listening) {
        updated -= Base::Bind<&FrameTimer::HandleUpdated>(this);
        listening = false;
    }
    timer.Stop();
}

void FrameTimer::SetElapsed(std::function<void()> value)
{
    timer.SetElapsed([this, action = std::move(value)] {
        Stop();
        // Nothing of this timer is touched after the action, which may destroy it.
        if (action)
            action();
    });
}

void FrameTimer::HandleUpdated(const void*, const Base::EventArgs&)
{
    const double now = Engine::Time::RealTimeSinceStartup();
    const double delta = now - lastRealtimeSinceStartup;
    // Stored before the feed, because the action run from it may destroy this timer.
    lastRealtimeSinceStartup = now;
    timer.AddElapsedTimeInSeconds(static_cast<float>(delta));
}

} // namespace Korvanel::Common::Timing::Impl
