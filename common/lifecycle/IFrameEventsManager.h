#pragma once

#include "base/Event.h"

namespace Korvanel::Common::Frame::API {

// A notification on every frame, for services that move on with the frames. Subscribers
// may keep the event itself: an implementation keeps it alive as long as they may
// unsubscribe (the process's hub keeps it for the whole process).
class IFrameEventsManager {
public:
    virtual ~IFrameEventsManager() = default;
    virtual Base::Event<>& Updated() = 0;
};

} // namespace Korvanel::Common::Frame::API
