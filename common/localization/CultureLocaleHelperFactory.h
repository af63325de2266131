/*
 * Declares the maker of culture locale helpers; the caller owns the one it gets.
 */
#pragma once

#include "common/localization/ICultureLocaleHelper.h"

#include <memory>

namespace Korvanel::Common::Locale::Impl {

struct CultureLocaleHelperFactory {
    // A new AndroidCultureLocaleHelper.
    [[nodiscard]] static std::unique_ptr<API::ICultureLocaleHelper> Make();
};

} // namespace Korvanel::Common::Locale::Impl
