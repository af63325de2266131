#pragma once

#include "common/settings/IAppSettingsRequest.h"

#include <memory>

namespace Korvanel::Common::Settings::API {

// Makes the requests of one app's settings.
class IAppSettingsRequestFactory {
public:
    virtual ~IAppSettingsRequestFactory() = default;
    [[nodiscard]] virtual std::unique_ptr<IAppSettingsRequest> MakeAppSettingsRequest() = 0;
};

} // namespace Korvanel::Common::Settings::API
