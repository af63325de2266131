/*
 * Puts itself in place as the time source of Clock on construction and restores the earlier one on
 * destruction, so nested clocks must end in reverse order.
 */
#include "support/ManualClock.h"

#include "engine/platform/Clock.h"

#include <stdexcept>
#include <string>

namespace Engine {

ManualClock::ManualClock(Base::DateTime utcNow, std::string_view timeZone)
    : now(utcNow.SpecifyKind(Base::DateTime::Kind::Utc))
    , previous(Clock::SetTimeSource(this))
{
    if (!timeZone.empty() && !Clock::SetTimeZone(timeZone)) {
        // No destructor runs after this throw, so Clock would keep a pointer to a dead object.
        Clock::SetTimeSource(previous);
        throw std::invalid_argument("ManualClock: no time zone " + std::string(timeZone));
    }
}

ManualClock::~ManualClock()
{
    Clock::SetTimeSource(previous);
    Clock::SetTimeZone({});
}

Base::DateTime ManualClock::UtcNow()
{
    // With a step of 1 second, reads from 12:00:00 give 12:00:00, then 12:00:01.
    const Base::DateTime read = now;
    now = now + step;
    return read;
}

void ManualClock::SetLocal(Base::DateTime localNow)
{
    Set(Clock::ToUniversalTime(localNow.SpecifyKind(Base::DateTime::Kind::Local)));
}

} // namespace Engine
