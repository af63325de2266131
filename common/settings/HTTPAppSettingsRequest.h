#pragma once

#include "common/app/DeviceType.h"
#include "common/app/KorvanelGamesAppNumber.h"
#include "common/settings/Ambient.h"
#include "common/settings/AppSettingsJsonResponseParser.h"
#include "common/settings/AppSettingsStore.h"
#include "common/settings/IAppSettingsRequest.h"
#include "common/settings/Platform.h"

#include <memory>
#include <string>

namespace Korvanel::Common::Settings::Impl::Http {

// Fetches the app's settings document from the store with an https GET and reduces it for
// the platform and device. Each fetch is a task of the engine's task runner with an HTTP
// client of its own (libcurl: certificates and host names checked, no redirects followed,
// the store's time-out and size limit), advanced once per frame, so the frame loop never
// waits. Anything but a 2xx answer with a settings document is an error: it is logged,
// one warning naming the reason, and reported through the error action.
class HTTPAppSettingsRequest final : public API::IAppSettingsRequest {
public:
    static constexpr Base::TimeSpan defaultTimeout = AppSettingsStore::DefaultTimeout;

    // The URL is made here: throws Base::InvalidOperationException for an app or ambient
    // without a folder on the store.
    HTTPAppSettingsRequest(App::KorvanelGamesAppNumber app, Ambient ambient, Platform platform, App::DeviceType device,
        AppSettingsStore store = AppSettingsStore());
    ~HTTPAppSettingsRequest() override;
    HTTPAppSettingsRequest(const HTTPAppSettingsRequest&) = delete;
    HTTPAppSettingsRequest& operator=(const HTTPAppSettingsRequest&) = delete;

    // Throws Base::InvalidOperationException when there is no engine world to run it.
    void GetAppSettings(std::function<void(const API::AppSettings&)> successAction,
        std::function<void()> errorAction) override;

    [[nodiscard]] const std::string& URL() const { return url; }

private:
    std::string url;
    AppSettingsJsonResponseParser parser;
    AppSettingsStore store;
    // Cleared when the request goes: its fetches then end without a word.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

} // namespace Korvanel::Common::Settings::Impl::Http
