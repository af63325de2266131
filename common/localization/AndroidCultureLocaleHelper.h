#pragma once

#include "common/localization/CultureLocaleAndroidProxy.h"
#include "common/localization/ICultureLocaleHelper.h"

namespace Korvanel::Common::Locale::Impl {

// US English, UK English (the country GB or Europe, "150") or Portuguese, from the Java
// runtime's default locale; US English for anything else and when the runtime fails.
class AndroidCultureLocaleHelper final : public API::ICultureLocaleHelper {
public:
    [[nodiscard]] API::CultureLocale CurrentCultureLocale() override;

private:
    CultureLocaleAndroidProxy proxy;
};

} // namespace Korvanel::Common::Locale::Impl
