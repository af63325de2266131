#pragma once

#include "base/DateTime.h"

namespace Korvanel::Common::Lifecycle::API {

// One stretch of the app in the foreground.
class IAppSession {
public:
    virtual ~IAppSession() = default;
    // In UTC; the smallest date-time until the app has started.
    [[nodiscard]] virtual Base::DateTime StartTime() const = 0;
};

} // namespace Korvanel::Common::Lifecycle::API
