#pragma once

#include "base/DateTime.h"
#include "base/Event.h"

namespace Korvanel::Common::Cron::API {

// A clock task that samples the local time once a minute and tells when the minute or the
// calendar day has changed since the last sample (also across restarts).
class ICron {
public:
    virtual ~ICron() = default;
    virtual void Start() = 0;
    // Takes a sample now.
    virtual void Run() = 0;
    virtual void Stop() = 0;
    [[nodiscard]] virtual bool IsRunnig() const = 0;
    // The last sample, in local time.
    [[nodiscard]] virtual Base::DateTime LastRunInLocalTime() const = 0;
    [[nodiscard]] virtual float TriggerIntervalInMilliseconds() const = 0;
    // Sender: the clock; raised before the new sample is kept.
    virtual Base::Event<>& DayChanged() = 0;
    virtual Base::Event<>& MinuteChanged() = 0;
};

} // namespace Korvanel::Common::Cron::API
