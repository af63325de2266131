#pragma once

#include "common/whatisnew/IWhatIsNewGateway.h"

namespace Korvanel::Common::UseCases::WhatIsNew::Impl {

// The last version shown, in the preference store. A failing store reads as none (logged).
class WhatIsNewPreferencesGateway final : public API::IWhatIsNewGateway {
public:
    static constexpr std::string_view LastVersionShownKey = "com.korvanelgames.common.whatisnew.LastVersionShown";

    void SetLastVersionShown(std::string_view version) override;
    [[nodiscard]] std::string GetLastVersionShown() const override;
};

} // namespace Korvanel::Common::UseCases::WhatIsNew::Impl
