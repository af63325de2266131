/*
 * Checks the ways out of the app: store pages, social networks, the feedback mail and the browser,
 * together with the analytics each one reports. The fake platform records the opened URLs, and the
 * tests compare that list in order. Its set of installed packages decides whether a social link
 * opens the network's own app or the web page. Events pass through the shared analytics into the
 * platform's recorder and are flattened to text for comparison. Several tests also check that
 * nothing was opened or reported.
 */
#include "base/Exceptions.h"
#include "common/analytics/ServiceAnalytics.h"
#include "common/analytics/SharedAnalytics.h"
#include "common/app/KorvanelGamesSettings.h"
#include "common/interapp/AppStoreHelper.h"
#include "common/interapp/InterApp.h"
#include "common/interapp/InterAppHelper.h"
#include "common/interapp/InterAppLinkFactory.h"
#include "common/interapp/KorvanelGamesCompany.h"
#include "common/interapp/LikeButtonHelper.h"
#include "common/interapp/WebBrowserHelper.h"
#include "support/ScopedPlatform.h"
#include "support/StaticReset.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Korvanel::Common::InterApp;
using Korvanel::Common::App::KorvanelGamesAppNumber;
namespace Settings = Korvanel::Common::App::KorvanelGamesSettings;

namespace {

// Reports go through a real ServiceAnalytics into the platform's recorder.
class InterAppTest : public ::testing::Test {
protected:
    // Clears the like button's static state, makes the fixture's service the shared analytics
    // while remembering the earlier one, and gives the app the version that the feedback mail
    // quotes.
    void SetUp() override
    {
        Quillory::Testing::StaticReset::LikeButtonHelper();
        previous = Korvanel::Common::Analytics::SharedAnalytics::SetCurrent(&service);
        platform.android.versionName = "1.4.0";
    }
    // Runs before the members are destroyed, so the shared analytics never points to a service
    // that is gone.
    void TearDown() override { Korvanel::Common::Analytics::SharedAnalytics::SetCurrent(previous); }

    // Joins the events without a separator, each as its name and its parameters in brackets, such
    // as crossPromotion(platform=Android;id=Ulmira;). An event without parameters ends in empty
    // brackets. The parameters must hold strings, since std::get throws for another type.
    std::string EventsText() const
    {
        std::string text;
        for (const auto& e : platform.analytics.Events()) {
            text += e.name + "(";
            for (const auto& [name, value] : e.parameters)
                text += name + "=" + std::get<std::string>(value) + ";";
            text += ")";
        }
        return text;
    }

    Engine::Testing::ScopedPlatform platform;
    Korvanel::Common::Analytics::Service::Impl::ServiceAnalytics service;
    Korvanel::Common::Analytics::API::IAnalytics* previous = nullptr;
};

} // namespace

TEST_F(InterAppTest, PackageTable)
{
    for (const auto& [app, package] : std::vector<std::pair<KorvanelGamesAppNumber, std::string_view>> {
             { KorvanelGamesAppNumber::Vesko, Settings::VeskoPackageName },
             { KorvanelGamesAppNumber::Tarnbel, Settings::TarnbelPackageName },
             { KorvanelGamesAppNumber::Quorith, Settings::QuorithPackageName },
             { KorvanelGamesAppNumber::Selvane, Settings::SelvanePackageName },
             { KorvanelGamesAppNumber::Ulmira, Settings::UlmiraPackageName },
             { KorvanelGamesAppNumber::Quillory, Settings::QuilloryPackageName },
         }) {
        EXPECT_EQ(InterAppHelper::GetPackageName(app), package);
    }
    // Numbers that have no package, tried through all three entry points. Each has to throw, and
    // the check after the loop shows that it does so before any URL is opened.
    for (const int number : { 4, 0, 8, -1 }) {
        const auto app = static_cast<KorvanelGamesAppNumber>(number);
        EXPECT_THROW((void)InterAppHelper::GetPackageName(app), Base::InvalidOperationException) << number;
        EXPECT_THROW(InterApp::OpenApp(app), Base::InvalidOperationException) << number;
        EXPECT_THROW(AppStoreHelper::OpenAppReviews(app), Base::InvalidOperationException) << number;
    }
    EXPECT_TRUE(platform.urls.urls.empty());
}

TEST_F(InterAppTest, OpenAppLogsTheCrossPromotionThenOpensTheStorePage)
{
    InterApp::OpenUlmira();
    // OpenSolitaire leads to Tarnbel, as the second event and the second URL show.
    InterApp::OpenSolitaire();
    EXPECT_EQ(EventsText(), "crossPromotion(platform=Android;id=Ulmira;)crossPromotion(platform=Android;id=Tarnbel;)");
    EXPECT_EQ(platform.urls.urls, (std::vector<std::string> { "market://details?id=" + std::string(Settings::UlmiraPackageName),
                                      "market://details?id=" + std::string(Settings::TarnbelPackageName) }));
}

TEST_F(InterAppTest, SocialLinksOpenInTheAppOnlyWhenItIsInstalled)
{
    InterApp::OpenKorvanelGamesFacebook();
    // The package name of the Facebook app. Its presence turns the same call from the web page to
    // the fb: link.
    platform.android.installedPackages = { "com.facebook.katana" };
    InterApp::OpenKorvanelGamesFacebook();
    // The community group has no app link: always the web.
    InterApp::OpenCommunity();
    // A failing package query counts as not installed.
    platform.android.failing = true;
    // Facebook is still in the package list, so only the failed query can explain the web address
    // this time.
    InterApp::OpenKorvanelGamesFacebook();

    EXPECT_EQ(platform.urls.urls, (std::vector<std::string> {
                                      std::string(Settings::FacebookPageWebURL),
                                      "fb://page/" + std::string(Settings::FacebookPageId),
                                      std::string(Settings::QuilloryFacebookGroupURL),
                                      std::string(Settings::FacebookPageWebURL),
                                  }));
    // The report names the target, not the route: the profile has the same id whether it opened in
    // the app or on the web. Each of the four calls reports once, even the one made while the
    // package query fails.
    EXPECT_EQ(EventsText(), "crossPromotion(platform=Android;id=FacebookProfile;)crossPromotion(platform=Android;id=FacebookProfile;)"
                            "crossPromotion(platform=Android;id=FacebookGroup;)crossPromotion(platform=Android;id=FacebookProfile;)");
}

TEST_F(InterAppTest, InstalledAppsAndOtherNetworks)
{
    // Twitter is installed and Instagram is not, so the two links below take different routes.
    platform.android.installedPackages = { std::string(Settings::QuorithPackageName), "com.twitter.android" };
    EXPECT_TRUE(InterAppHelper::CanOpenApp(KorvanelGamesAppNumber::Quorith));
    EXPECT_FALSE(InterAppHelper::CanOpenApp(KorvanelGamesAppNumber::Ulmira));

    InterAppHelper::OpenAppLink(InterAppLinkFactory::MakeKorvanelGamesProfileOnTwitter());
    InterAppHelper::OpenAppLink(InterAppLinkFactory::MakeKorvanelGamesProfileOnInstagram());
    EXPECT_EQ(platform.urls.urls, (std::vector<std::string> {
                                      "twitter://user?screen_name=" + std::string(Settings::TwitterAccountName),
                                      std::string(Settings::InstagramWebURL),
                                  }));
    // The Instagram link went to the web above, so its app address is checked on the link itself.
    EXPECT_EQ(InterAppLinkFactory::MakeKorvanelGamesProfileOnInstagram().AppURL,
        "instagram://user?username=" + std::string(Settings::InstagramAccountName));
}

TEST_F(InterAppTest, FeedbackMailNamesVersionAndPlatform)
{
    InterApp::OpenContact();
    EXPECT_EQ(EventsText(), "sendFeedback()");
    // Stops here if the mail was not opened, because the next check reads the first element.
    ASSERT_EQ(platform.urls.urls.size(), 1U);
    // Spaces in the subject are written as %20. The brackets hold the version from the runtime and
    // then the platform, here 1.4.0/Android.
    EXPECT_EQ(platform.urls.urls[0],
        "mailto:" + std::string(Settings::SupportEmailAddress) + "?subject=Feedback%20-%20Tanzor%20Zidere%20(1.4.0/Android)");

    // A version the runtime cannot give leaves it out, but still opens the mail.
    platform.android.failing = true;
    // Only the address is built here; nothing is opened. The slash stays when the version is
    // empty, giving (/Android).
    EXPECT_EQ(InterApp::MakeFeedbackMailURL(),
        "mailto:" + std::string(Settings::SupportEmailAddress) + "?subject=Feedback%20-%20Tanzor%20Zidere%20(/Android)");
}

TEST_F(InterAppTest, StorePagesAndCompany)
{
    // The space in the company's name is already a plus sign, so the name can go into the store
    // search URL as it is.
    EXPECT_EQ(Korvanel::Common::Company::KorvanelGamesCompany::CanonicalName(), "Korvanel+Games");
    EXPECT_EQ(Korvanel::Common::Company::KorvanelGamesCompany::StoreURL(), "market://search?q=pub:Korvanel+Games");

    // The reviews call opens the app's ordinary store page, the same address form that OpenApp
    // uses.
    AppStoreHelper::OpenAppReviews(KorvanelGamesAppNumber::Quillory);
    // Although an app number is passed, the result is the search for the publisher and does not
    // mention that app.
    AppStoreHelper::OpenAllApps(KorvanelGamesAppNumber::Quillory);
    WebBrowserHelper::OpenURL("https://www.example.com/");
    EXPECT_EQ(platform.urls.urls, (std::vector<std::string> {
                                      "market://details?id=" + std::string(Settings::QuilloryPackageName),
                                      "market://search?q=pub:Korvanel+Games",
                                      "https://www.example.com/",
                                  }));
    // These helpers open pages without reporting, unlike the InterApp calls, which log an event as
    // well.
    EXPECT_TRUE(platform.analytics.Events().empty());
}

TEST_F(InterAppTest, LikeButtonOpensTheMakersFacebookPage)
{
    // The flag makes no difference to the address: false and true both open the web page. Only the
    // installed Facebook app changes the third result.
    LikeButtonHelper::HandleLikeButtonClicked(false);
    LikeButtonHelper::HandleLikeButtonClicked(true);
    platform.android.installedPackages = { "com.facebook.katana" };
    LikeButtonHelper::HandleLikeButtonClicked(false);
    EXPECT_EQ(platform.urls.urls, (std::vector<std::string> {
                                      std::string(Settings::FacebookPageWebURL),
                                      std::string(Settings::FacebookPageWebURL),
                                      "fb://page/" + std::string(Settings::FacebookPageId),
                                  }));
}

TEST_F(InterAppTest, TheHelpersOpenAppDoesNothingForAnyNumber)
{
    // Numbers that make InterApp::OpenApp throw, such as 4, 0 and -1, are accepted here like the
    // rest, because this helper does not look the number up.
    for (const int number : { 1, 2, 3, 4, 5, 6, 7, 0, -1 })
        EXPECT_NO_THROW(InterAppHelper::OpenApp(static_cast<KorvanelGamesAppNumber>(number))) << number;
    EXPECT_TRUE(platform.urls.urls.empty());
    EXPECT_TRUE(platform.analytics.Events().empty());
    // The runtime is not even asked whether a package is installed, so the call has no effect that
    // the fake platform can record.
    EXPECT_EQ(platform.android.calls, 0);
}
