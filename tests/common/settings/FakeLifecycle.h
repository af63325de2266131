/*
 * Owns four events and an empty session, and gives them out through the lifecycle interface, so
 * code under test subscribes to the very objects that the test then raises.
 */
#pragma once

#include "common/lifecycle/IAppLifecycleManager.h"

namespace Quillory::Testing {

// A lifecycle whose events a test raises by hand.
class FakeLifecycle final : public Korvanel::Common::Lifecycle::API::IAppLifecycleManager {
public:
    Base::Event<>& AppStarted() override { return started; }
    Base::Event<>& AppResumed() override { return resumed; }
    Base::Event<>& AppPaused() override { return paused; }
    Base::Event<>& AppQuit() override { return quit; }
    [[nodiscard]] const Korvanel::Common::Lifecycle::API::IAppSession& Session() const override { return session; }

    // The fake passes itself as sender, and handlers run inside this call, so a test can check
    // their effect on the next line.
    void Start() { started.Raise(this, Base::EventArgs::Empty); }
    void Resume() { resumed.Raise(this, Base::EventArgs::Empty); }

private:
    struct NoSession final : Korvanel::Common::Lifecycle::API::IAppSession {
        // A session without a real start: the time is a default-constructed one.
        [[nodiscard]] Base::DateTime StartTime() const override { return {}; }
    };

    Base::Event<> started;
    Base::Event<> resumed;
    Base::Event<> paused;
    Base::Event<> quit;
    NoSession session;
};

} // namespace Quillory::Testing
