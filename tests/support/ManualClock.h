#pragma once

#include "base/DateTime.h"
#include "base/TimeSpan.h"
#include "engine/platform/ITimeSource.h"

#include <string_view>

namespace Engine {

// A clock for tests: while it lives, Engine::Clock reads "now" from it and uses its time
// zone; it puts the previous source and the process's zone back when it goes. The time
// stands still unless a step is set, which is added after every read.
class ManualClock final : public ITimeSource {
public:
    // `utcNow` is taken as UTC whatever its kind; an empty zone keeps the process's own.
    explicit ManualClock(Base::DateTime utcNow, std::string_view timeZone = {});
    ~ManualClock() override;
    ManualClock(const ManualClock&) = delete;
    ManualClock& operator=(const ManualClock&) = delete;

    Base::DateTime UtcNow() override;

    void Set(Base::DateTime utcNow) { now = utcNow.SpecifyKind(Base::DateTime::Kind::Utc); }
    // Sets the time so that the local time is `localNow` in the clock's zone.
    void SetLocal(Base::DateTime localNow);
    void Advance(Base::TimeSpan span) { now = now + span; }
    void SetStepPerRead(Base::TimeSpan span) { step = span; }

private:
    Base::DateTime now;
    Base::TimeSpan step;
    ITimeSource* previous;
};

} // namespace Engine
