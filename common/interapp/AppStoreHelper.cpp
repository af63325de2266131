/*
 * Turns each store request into a call on one shared Android helper, first converting the app
 * number or bundle identifier into the text that the helper receives.
 */
#include "common/interapp/AppStoreHelper.h"

#include "common/interapp/AppStoreHelperAndroid.h"
#include "common/interapp/InterAppHelper.h"
#include "common/utils/UrlEscape.h"

namespace Korvanel::Common::InterApp {

namespace {

AppStoreHelperAndroid& Android()
{
    static AppStoreHelperAndroid helper;
    return helper;
}

} // namespace

void AppStoreHelper::OpenAppReviews(App::KorvanelGamesAppNumber app)
{
    Android().OpenAppReviews(InterAppHelper::GetPackageName(app));
}

void AppStoreHelper::OpenAppReviews(std::string_view bundleId)
{
    // This identifier comes straight from the caller, so it is escaped here; the overload above
    // passes on what GetPackageName returns.
    Android().OpenAppReviews(Utils::UrlEscape::Percent(bundleId));
}

void AppStoreHelper::OpenAllApps(App::KorvanelGamesAppNumber)
{
    Android().OpenAllApps();
}

} // namespace Korvanel::Common::InterApp
