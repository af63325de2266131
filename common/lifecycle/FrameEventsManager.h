#pragma once

#include "common/lifecycle/IFrameEventsManager.h"
#include "engine/core/Component.h"

namespace Korvanel::Common::Frame::Impl {

// The process-wide frame hub: raises Updated (sender: the hub) in its every-frame hook.
// The first hub created is the process's; another one stays silent, so that Updated comes
// once a frame.
//
// The event belongs to the process, not to the component, so that a subscriber that keeps
// the event (as FrameTimer does) can still unsubscribe after the hub's world has gone.
// When the cached hub is destroyed its subscribers are dropped, and the next Make builds
// a new hub in the current world.
class FrameEventsManager : public Engine::Component, public API::IFrameEventsManager {
public:
    static constexpr const char* ObjectName = "FrameEventsManager";

    // The process's hub; when there is none, one is added to the live object
    // "FrameEventsManager" (made when there is none).
    static FrameEventsManager& Make();

    Base::Event<>& Updated() override;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    virtual void OnUpdated();

private:
    static inline FrameEventsManager* instance = nullptr;
};

} // namespace Korvanel::Common::Frame::Impl
