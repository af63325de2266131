#pragma once

#include <cstdint>
#include <functional>

namespace Korvanel::Common::Timing::API {

// A one-shot countdown.
class ITimer {
public:
    virtual ~ITimer() = default;
    virtual void Start() = 0;
    virtual void Stop() = 0;
    [[nodiscard]] virtual std::int32_t IntervalInMilliseconds() const = 0;
    virtual void SetIntervalInMilliseconds(std::int32_t value) = 0;
    // Run once when the interval has passed.
    [[nodiscard]] virtual const std::function<void()>& Elapsed() const = 0;
    virtual void SetElapsed(std::function<void()> value) = 0;
};

} // namespace Korvanel::Common::Timing::API
