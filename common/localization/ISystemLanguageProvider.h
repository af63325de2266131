#pragma once

#include "common/localization/DeviceLanguage.h"

namespace Korvanel::Common::Localization {

// Which language the app speaks to the player in.
class ISystemLanguageProvider {
public:
    virtual ~ISystemLanguageProvider() = default;
    [[nodiscard]] virtual DeviceLanguage CurrentSystemLanguage() const = 0;
};

} // namespace Korvanel::Common::Localization
