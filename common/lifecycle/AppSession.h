/*
 * Holds when the current stretch in the foreground began. Reading is public, while the befriended
 * AppLifecycleManager sets the time through a private setter.
 */
#pragma once

#include "common/lifecycle/IAppSession.h"

#include <string>

namespace Korvanel::Common::Lifecycle::Impl {

class AppLifecycleManager;

class AppSession final : public API::IAppSession {
public:
    [[nodiscard]] Base::DateTime StartTime() const override { return startTime; }
    // "[AppSession: StartTime=2026-12-18T09:05:03.0000000Z]".
    [[nodiscard]] std::string ToString() const;

private:
    friend class AppLifecycleManager;
    void SetStartTime(Base::DateTime value) { startTime = value; }

    // Until SetStartTime is called, readers get the smallest date-time, marked as UTC.
    Base::DateTime startTime { Base::DateTime::MinTicks, Base::DateTime::Kind::Utc };
};

} // namespace Korvanel::Common::Lifecycle::Impl
