#pragma once

#include "common/app/KorvanelGamesAppNumber.h"
#include "common/settings/Ambient.h"
#include "common/settings/AppSettingsStore.h"
#include "common/settings/IAppSettingsRequestFactory.h"

namespace Korvanel::Common::Settings::Impl::Http {

// Makes the settings requests of one app on Android, for this device's kind
// (DeviceTypeHelper).
class HTTPAppSettingsRequestFactory final : public API::IAppSettingsRequestFactory {
public:
    // With the Staging ambient, warns that it must not reach the players.
    HTTPAppSettingsRequestFactory(App::KorvanelGamesAppNumber app, Ambient ambient, AppSettingsStore store = AppSettingsStore());

    // Throws Base::InvalidOperationException for an app without a folder on the store.
    [[nodiscard]] std::unique_ptr<API::IAppSettingsRequest> MakeAppSettingsRequest() override;

private:
    App::KorvanelGamesAppNumber app;
    Ambient ambient;
    AppSettingsStore store;
};

} // namespace Korvanel::Common::Settings::Impl::Http
