/*
 * Picks the concrete culture locale helper, so callers depend on the interface alone.
 */
#include "common/localization/CultureLocaleHelperFactory.h"

#include "common/localization/AndroidCultureLocaleHelper.h"

namespace Korvanel::Common::Locale::Impl {

std::unique_ptr<API::ICultureLocaleHelper> CultureLocaleHelperFactory::Make()
{
    return std::make_unique<AndroidCultureLocaleHelper>();
}

} // namespace Korvanel::Common::Locale::Impl
