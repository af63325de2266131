/*
 * Stores the last version shown as a string under a single preference key.
 */
#include "common/whatisnew/WhatIsNewPreferencesGateway.h"

#include "common/utils/PreferencesHelper.h"

namespace Korvanel::Common::UseCases::WhatIsNew::Impl {

void WhatIsNewPreferencesGateway::SetLastVersionShown(std::string_view version)
{
    Utils::PreferencesHelper::SetString(LastVersionShownKey, version);
}

std::string WhatIsNewPreferencesGateway::GetLastVersionShown() const
{
    // An absent key and a failed read both end as empty text, meaning no known version.
    return Utils::PreferencesHelper::GetString(LastVersionShownKey).value_or("");
}

} // namespace Korvanel::Common::UseCases::WhatIsNew::Impl
