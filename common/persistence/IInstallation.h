#pragma once

#include "base/DateTime.h"

namespace Korvanel::Common::Install::API {

// When the app was first started on this installation.
class IInstallation {
public:
    virtual ~IInstallation() = default;
    // In UTC; the smallest date-time when none is known.
    [[nodiscard]] virtual Base::DateTime UTCInstallDate() const = 0;
    // True only in the run that recorded the install date.
    [[nodiscard]] virtual bool IsNewInstall() const = 0;
};

} // namespace Korvanel::Common::Install::API
