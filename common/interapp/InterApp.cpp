/*
 * Logs an analytics event and then opens an address outside the game. Store pages and the feedback
 * mail go through OpenURL, while the two Facebook pages go as an InterAppLink to InterAppHelper,
 * which picks between app and web address.
 */
#include "common/interapp/InterApp.h"

#include "common/analytics/SharedAnalytics.h"
#include "common/app/KorvanelGamesSettings.h"
#include "common/device/ApplicationUtils.h"
#include "common/interapp/InterAppHelper.h"
#include "common/interapp/InterAppLinkFactory.h"
#include "common/utils/UrlEscape.h"
#include "engine/platform/Application.h"

namespace Korvanel::Common::InterApp {

namespace Settings = App::KorvanelGamesSettings;

namespace {

void LogCrossPromotion(const std::string& id)
{
    Analytics::SharedAnalytics::Current().LogEvent(
        "crossPromotion", Analytics::API::MakeEventData({ { "platform", InterApp::MakePlatform() }, { "id", id } }));
}

} // namespace

void InterApp::OpenApp(App::KorvanelGamesAppNumber app)
{
    // Logged before the package lookup in OpenAppStorePage, so an app without a package is still
    // logged before the exception leaves.
    LogOpenApp(app);
    OpenAppStorePage(app);
}

void InterApp::LogOpenApp(App::KorvanelGamesAppNumber app)
{
    LogCrossPromotion(App::ToString(app));
}

void InterApp::OpenAppStorePage(App::KorvanelGamesAppNumber app)
{
    OpenURL("market://details?id=" + InterAppHelper::GetPackageName(app));
}

void InterApp::OpenCommunity()
{
    LogCrossPromotion("FacebookGroup");
    // The link names no target package, so the proxy skips the installed check and takes
    // ExternalURL.
    InterAppHelper::OpenAppLink(MakeQuilloryGroupOnFacebook());
}

void InterApp::OpenKorvanelGamesFacebook()
{
    LogCrossPromotion("FacebookProfile");
    InterAppHelper::OpenAppLink(InterAppLinkFactory::MakeKorvanelGamesProfileOnFacebook());
}

void InterApp::OpenContact()
{
    Analytics::SharedAnalytics::Current().LogEvent("sendFeedback");
    OpenURL(MakeFeedbackMailURL());
}

void InterApp::OpenURL(std::string_view url)
{
    Engine::Application::Current().OpenURL(url);
}

InterAppLink InterApp::MakeQuilloryGroupOnFacebook()
{
    const std::string address(Settings::QuilloryFacebookGroupURL);
    // AppURL is filled with the web address as well, so both fields lead to the same page.
    return InterAppLink { address, address, std::nullopt };
}

// The fixed part of the subject already has its spaces written as %20, so the version alone goes
// through Percent.
std::string InterApp::MakeFeedbackMailURL()
{
    // The version comes from the platform: escaped so that it cannot end the subject early.
    return "mailto:" + std::string(Settings::SupportEmailAddress) + "?subject=Feedback%20-%20Tanzor%20Zidere%20("
        + Utils::UrlEscape::Percent(Device::ApplicationUtils::AppVersion()) + "/" + MakePlatform() + ")";
}

} // namespace Korvanel::Common::InterApp
