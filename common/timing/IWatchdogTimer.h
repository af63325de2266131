#pragma once

#include <cstdint>
#include <functional>

namespace Korvanel::Common::Watchdog::API {

// Fires Timeout when it is not kicked within the interval.
class IWatchdogTimer {
public:
    virtual ~IWatchdogTimer() = default;
    virtual void Kick() = 0;
    [[nodiscard]] virtual std::int32_t TimeIntervalInMilliseconds() const = 0;
    virtual void SetTimeIntervalInMilliseconds(std::int32_t value) = 0;
    [[nodiscard]] virtual const std::function<void()>& Timeout() const = 0;
    virtual void SetTimeout(std::function<void()> value) = 0;
};

} // namespace Korvanel::Common::Watchdog::API
