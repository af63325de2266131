#pragma once

#include "common/localization/CultureLocale.h"

namespace Korvanel::Common::Locale::API {

// Which of the culture locales features are written for the device is set to.
class ICultureLocaleHelper {
public:
    virtual ~ICultureLocaleHelper() = default;
    // Asked afresh on every read.
    [[nodiscard]] virtual CultureLocale CurrentCultureLocale() = 0;
};

} // namespace Korvanel::Common::Locale::API
