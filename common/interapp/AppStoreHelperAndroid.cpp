/*
 * Passes two store addresses to the engine's open-URL call: a details page built from a package
 * name, and the address that KorvanelGamesCompanyAndroid builds. Neither method reports a result.
 */
#include "common/interapp/AppStoreHelperAndroid.h"

#include "common/interapp/KorvanelGamesCompanyAndroid.h"
#include "engine/platform/Application.h"

#include <string>

namespace Korvanel::Common::InterApp {

void AppStoreHelperAndroid::OpenAppReviews(std::string_view packageName)
{
    Engine::Application::Current().OpenURL("market://details?id=" + std::string(packageName));
}

void AppStoreHelperAndroid::OpenAllApps()
{
    Engine::Application::Current().OpenURL(Company::KorvanelGamesCompanyAndroid::StoreURL());
}

} // namespace Korvanel::Common::InterApp
