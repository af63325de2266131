#pragma once

#include "base/Event.h"
#include "common/lifecycle/IAppSession.h"

namespace Korvanel::Common::Lifecycle::API {

// The app's start, pause, resume and quit as events. Subscribers may keep the events
// themselves: an implementation keeps them alive as long as they may unsubscribe (the
// process's manager keeps them for the whole process).
class IAppLifecycleManager {
public:
    virtual ~IAppLifecycleManager() = default;
    virtual Base::Event<>& AppStarted() = 0;
    virtual Base::Event<>& AppResumed() = 0;
    virtual Base::Event<>& AppPaused() = 0;
    virtual Base::Event<>& AppQuit() = 0;
    [[nodiscard]] virtual const IAppSession& Session() const = 0;
};

} // namespace Korvanel::Common::Lifecycle::API
