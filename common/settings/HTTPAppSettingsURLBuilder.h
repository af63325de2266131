#pragma once

#include "common/app/KorvanelGamesAppNumber.h"
#include "common/settings/APIVersion.h"
#include "common/settings/Ambient.h"
#include "common/settings/AppSettingsStore.h"

#include <string>

namespace Korvanel::Common::Settings::Impl::Http {

// Where an app's settings document lies on the store.
struct HTTPAppSettingsURLBuilder {
    // "<address>/<folder>/<app>/<ambient>/settings/<version>/app_settings.json". Throws
    // Base::InvalidOperationException as the three folders below do.
    static std::string Make(App::KorvanelGamesAppNumber app, Ambient ambient, APIVersion version,
        const AppSettingsStore& store = AppSettingsStore());

    // "tarnbel", "quorith", "selvane", "ulmira", "quillory". Throws
    // Base::InvalidOperationException with an empty message for an app without a folder
    // (Vesko, Mobrack, a number that is no app).
    static std::string GetAppFolder(App::KorvanelGamesAppNumber app);
    // "live", "staging"; throws Base::InvalidOperationException for another value.
    static std::string GetAmbientFolder(Ambient ambient);
    // "v1"; throws Base::InvalidOperationException for another value.
    static std::string GetAPIVersionFolder(APIVersion version);
};

} // namespace Korvanel::Common::Settings::Impl::Http
