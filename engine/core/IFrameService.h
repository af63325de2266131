#pragma once

namespace Engine {

// A platform service that has work to do once per frame: completing asynchronous resource
// loads, polling HTTP transfers, advancing audio sources. Register it with
// World::AddFrameService; it is advanced in the deferred-work phase, before routines and
// tasks, so that a routine waiting on it (`co_await WaitUntil(...)`) sees this frame's
// progress. A service must remove itself before it goes away.
class IFrameService {
public:
    virtual ~IFrameService() = default;
    // Time::DeltaTime() and friends hold this frame's values.
    virtual void AdvanceFrame() = 0;
    // Whether the service needs the next frame soon (a transfer or a fade under way); a
    // window backend sleeps until input or a timed wait while no service does.
    [[nodiscard]] virtual bool NeedsFrames() const { return false; }
    // The application went to the background (true) or came back (false); told before
    // the components hear of it.
    virtual void OnApplicationPause(bool paused) { (void)paused; }
};

} // namespace Engine
