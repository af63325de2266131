#pragma once

#include "common/settings/IAppSettingsListener.h"

#include <functional>

namespace Korvanel::Common::Settings::API {

// One fetch of the app's settings.
class IAppSettingsRequest {
public:
    // A fetch still under way ends with its request, without calling either action.
    virtual ~IAppSettingsRequest() = default;
    // Starts a fetch that later (never inside this call) calls exactly one of the actions:
    // `successAction` with the settings for this platform and device, or `errorAction`.
    // A missing action is skipped.
    virtual void GetAppSettings(std::function<void(const AppSettings&)> successAction, std::function<void()> errorAction) = 0;
};

} // namespace Korvanel::Common::Settings::API
