#include "base/DateTime.h"

#include <chrono>

namespace Base {

DateTime DateTime::UtcNow()
{
    using Tick = std::chrono::duration<std::int64_t, std::ratio<1, TicksPerSecond>>;
    const auto sinceEpoch = std::chrono::duration_cast<Tick>(std::chrono::system_clock::now().time_since_epoch());
    return DateTime(UnixEpochTicks + sinceEpoch.count(), Kind::Utc);
}

} // namespace Base
