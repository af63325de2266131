/*
 * Follows a cross-promotion ad from the app table to the opened store page. The factory turns an
 * app number into an ad, the provider filters ads by installed packages and device language and
 * picks one, and a use case built on the shared base class shows that pick through an output port.
 * Fakes stand at the edges: the fixture's platform supplies packages, orientation and a list of
 * opened URLs, and small local types supply language, settings and screen. Static state outlives a
 * test, so the fixture resets it on both sides. A settings change reaches a registered banner
 * through the main thread, so a frame has to run before its effect can be checked.
 */
#include "base/Exceptions.h"
#include "common/CommonStaticReset.h"
#include "common/RecordingAnalytics.h"
#include "common/analytics/SharedAnalytics.h"
#include "common/app/KorvanelGamesSettings.h"
#include "common/crosspromotion/CrossPromotionAdFactory.h"
#include "common/crosspromotion/CrossPromotionAdProvider.h"
#include "common/crosspromotion/CrossPromotionAdUseCaseBase.h"
#include "common/utils/MainThreadHelper.h"
#include "engine/core/Scene.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/platform/Json.h"
#include "support/ScopedPlatform.h"
#include "support/StaticReset.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

using Korvanel::Common::App::KorvanelGamesAppNumber;
using Korvanel::Common::CrossPromotion::API::ICrossPromotionAd;
using Korvanel::Common::CrossPromotion::API::ICrossPromotionAdUseCaseOutputPort;
using Korvanel::Common::CrossPromotion::Impl::CrossPromotionAd;
using Korvanel::Common::CrossPromotion::Impl::CrossPromotionAdFactory;
using Korvanel::Common::CrossPromotion::Impl::CrossPromotionAdProvider;
using Korvanel::Common::CrossPromotion::Impl::CrossPromotionAdUseCaseBase;
using Korvanel::Common::Localization::DeviceLanguage;
namespace Settings = Korvanel::Common::App::KorvanelGamesSettings;

namespace {

// Answers with whatever the field holds at the moment of the call, so a test switches the device
// language by plain assignment, without building a new provider object.
struct Language final : Korvanel::Common::Localization::ISystemLanguageProvider {
    DeviceLanguage language = DeviceLanguage::English;
    [[nodiscard]] DeviceLanguage CurrentSystemLanguage() const override { return language; }
};

// Keeps the order of the ads, so comparing the result checks the sequence as well as the content.
std::vector<KorvanelGamesAppNumber> Apps(const std::vector<CrossPromotionAd>& ads)
{
    std::vector<KorvanelGamesAppNumber> apps;
    for (const auto& ad : ads)
        apps.push_back(ad.AppNumber());
    return apps;
}

// The order here is the order the filter test expects back. Selvane requires Portuguese and Ulmira
// English, while Tarnbel and Quorith pass in every language tried below, so the list holds both
// kinds of ad.
std::vector<CrossPromotionAd> AllAds()
{
    std::vector<CrossPromotionAd> ads;
    for (auto app : { KorvanelGamesAppNumber::Tarnbel, KorvanelGamesAppNumber::Quorith, KorvanelGamesAppNumber::Selvane,
             KorvanelGamesAppNumber::Ulmira })
        ads.push_back(CrossPromotionAdFactory::MakeCrossPromotionAd(app));
    return ads;
}

class CrossPromotionTest : public ::testing::Test {
protected:
    // Members are built before this body runs, so the resets happen with the scoped platform
    // already in place.
    CrossPromotionTest()
    {
        Quillory::Testing::CommonStaticReset::All();
        Quillory::Testing::CommonStaticReset::CrossPromotion();
        Quillory::Testing::StaticReset::DeviceHelper();
    }
    // The body runs before the members are destroyed, so the platform is still there while the
    // statics are cleared. The resets go in the reverse order of the constructor.
    ~CrossPromotionTest() override
    {
        Quillory::Testing::StaticReset::DeviceHelper();
        Quillory::Testing::CommonStaticReset::CrossPromotion();
        Quillory::Testing::CommonStaticReset::All();
    }

    Engine::Testing::ScopedPlatform platform;
    Language language;
};

} // namespace

TEST_F(CrossPromotionTest, TheFactoryMakesTheFourAdsOfTheTable)
{
    const CrossPromotionAd ulmira = CrossPromotionAdFactory::MakeCrossPromotionAd(KorvanelGamesAppNumber::Ulmira);
    EXPECT_EQ(ulmira.StoreURL(), "market://details?id=" + std::string(Settings::UlmiraPackageName));
    EXPECT_EQ(ulmira.ToString(),
        "[CrossPromotionAd: AppNumber=Ulmira, StoreURL=market://details?id=" + std::string(Settings::UlmiraPackageName)
            + ", RequiredLanguage=English]");
    EXPECT_EQ(CrossPromotionAdFactory::MakeCrossPromotionAd(KorvanelGamesAppNumber::Selvane).RequiredLanguage(), DeviceLanguage::Portuguese);
    EXPECT_EQ(CrossPromotionAdFactory::MakeCrossPromotionAd(KorvanelGamesAppNumber::Tarnbel).RequiredLanguage(), std::nullopt);
    // These apps have no ad. The lookup ending in OrDefault answers with an empty result, while
    // the Make call throws, so a caller chooses between the two by whether a missing ad is an
    // error.
    for (auto app : { KorvanelGamesAppNumber::Vesko, KorvanelGamesAppNumber::Mobrack, KorvanelGamesAppNumber::Quillory }) {
        EXPECT_FALSE(CrossPromotionAdFactory::GetCrossPromotionAdOrDefault(app));
        // A plain try block is used because the message is checked too. ADD_FAILURE is reached
        // only if nothing was thrown, and an exception of another type would escape and fail the
        // test.
        try {
            (void)CrossPromotionAdFactory::MakeCrossPromotionAd(app);
            ADD_FAILURE();
        } catch (const Base::InvalidOperationException& e) {
            EXPECT_STREQ(e.what(), "Received 'appNumber' not supported for current platform.");
        }
    }
}

TEST_F(CrossPromotionTest, OnlyAppsNotInstalledInTheDevicesLanguageAreOffered)
{
    using A = KorvanelGamesAppNumber;
    struct Row {
        DeviceLanguage language;
        std::vector<std::string> installed;
        std::vector<A> available;
    };
    // An ad survives when its package is not installed and its required language is absent or
    // equal to the device's. In the fourth row Ulmira and Tarnbel are installed and Selvane wants
    // Portuguese, which leaves Quorith. In the last row three ads are installed and Ulmira wants
    // English, so nothing is left.
    const Row rows[] {
        { DeviceLanguage::English, {}, { A::Tarnbel, A::Quorith, A::Ulmira } },
        { DeviceLanguage::Portuguese, {}, { A::Tarnbel, A::Quorith, A::Selvane } },
        { DeviceLanguage::German, {}, { A::Tarnbel, A::Quorith } },
        { DeviceLanguage::English, { std::string(Settings::UlmiraPackageName), std::string(Settings::TarnbelPackageName) }, { A::Quorith } },
        { DeviceLanguage::Portuguese, { std::string(Settings::TarnbelPackageName), std::string(Settings::QuorithPackageName),
              std::string(Settings::SelvanePackageName) }, {} },
    };
    for (const Row& row : rows) {
        language.language = row.language;
        platform.android.installedPackages = row.installed;
        // Each row gets its own provider, so no earlier pick can influence the next row.
        CrossPromotionAdProvider provider(&language, AllAds());
        EXPECT_EQ(Apps(provider.AvailableAds()), row.available) << Korvanel::Common::Localization::DeviceLanguages::Name(row.language);
        // An empty list has to give an empty pick rather than an error, which is why callers test
        // the optional before using it.
        EXPECT_EQ(provider.GetCrossPromotionAdOrDefault().has_value(), !row.available.empty());
    }
    // The language provider is required: a null one is refused in the constructor, not at the
    // first query.
    EXPECT_THROW(CrossPromotionAdProvider(nullptr, AllAds()), Base::ArgumentNullException);
}

TEST_F(CrossPromotionTest, PicksNeverRepeatTheLastOne)
{
    const std::vector<CrossPromotionAd> two { CrossPromotionAdFactory::MakeCrossPromotionAd(KorvanelGamesAppNumber::Tarnbel),
        CrossPromotionAdFactory::MakeCrossPromotionAd(KorvanelGamesAppNumber::Quorith) };
    // With two candidates and no repeats the picks can only alternate, so four of them are
    // predictable once the first is known. It is Quorith, the second of the pair.
    CrossPromotionAdProvider pair(&language, two);
    std::vector<KorvanelGamesAppNumber> picks;
    for (int n = 0; n < 4; ++n)
        picks.push_back(pair.GetCrossPromotionAdOrDefault()->AppNumber());
    EXPECT_EQ(picks, (std::vector { KorvanelGamesAppNumber::Quorith, KorvanelGamesAppNumber::Tarnbel, KorvanelGamesAppNumber::Quorith,
                         KorvanelGamesAppNumber::Tarnbel }));

    // With a single candidate the rule against repeats gives way: the same ad comes again instead
    // of an empty result.
    CrossPromotionAdProvider one(&language, { two[0] });
    EXPECT_EQ(one.GetCrossPromotionAdOrDefault()->AppNumber(), KorvanelGamesAppNumber::Tarnbel);
    EXPECT_EQ(one.GetCrossPromotionAdOrDefault()->AppNumber(), KorvanelGamesAppNumber::Tarnbel);

    // The device language is still English, so Selvane drops out and three of the four ads remain.
    // That is where the 3 at the end comes from.
    CrossPromotionAdProvider three(&language, AllAds());
    std::set<KorvanelGamesAppNumber> seen;
    // The first pick is only the starting point for the comparison and is not put in the set, so
    // it has to turn up again within the 200 draws to be counted.
    auto last = three.GetCrossPromotionAdOrDefault()->AppNumber();
    for (int n = 0; n < 200; ++n) {
        const auto next = three.GetCrossPromotionAdOrDefault()->AppNumber();
        EXPECT_NE(next, last);
        seen.insert(next);
        last = next;
    }
    EXPECT_EQ(seen.size(), 3U);
}

namespace {

class FixedSettings final : public Korvanel::Common::Settings::API::IAppSettingsListener {
public:
    // Expects the text of a JSON object. The new settings are stored before the event is raised,
    // so a handler that reads CurrentSettings() at once already sees them.
    void Set(std::string_view json)
    {
        settings = *Engine::Json::Deserialize(json)->AsObject();
        updated.Raise(this, Base::EventArgs::Empty);
    }
    Base::Event<>& SettingsUpdated() override { return updated; }
    [[nodiscard]] const Korvanel::Common::Settings::API::AppSettings& CurrentSettings() const override { return settings; }

private:
    Korvanel::Common::Settings::API::AppSettings settings;
    Base::Event<> updated;
};

// The use case is looked up by its name, so this string must match the one the base class asks
// for. A missing entry is a third state, covered by the empty object in the table below.
constexpr const char* Enabled = R"({"use_cases": [{"name": "show_cross_promotion", "enabled": true}]})";
constexpr const char* Disabled = R"({"use_cases": [{"name": "show_cross_promotion", "enabled": false}]})";

// Records the port calls as text in the order they arrive. The event is public so that a test can
// play the user's tap by raising it.
struct BannerScreen final : ICrossPromotionAdUseCaseOutputPort {
    std::vector<std::string> calls;
    Base::Event<> clicked;
    Base::Event<>& AdClicked() override { return clicked; }
    void ShowAd(const ICrossPromotionAd& ad) override { calls.push_back("show " + Korvanel::Common::App::ToString(ad.AppNumber())); }
    void HideAd() override { calls.emplace_back("hide"); }
};

// Offers Tarnbel and Ulmira from Ulmira itself.
class UlmiraBanner final : public CrossPromotionAdUseCaseBase {
public:
    // The base class receives addresses of these objects, so tests declare them before the banner
    // and they are destroyed after it.
    UlmiraBanner(Language& language, FixedSettings& settings, BannerScreen& screen, bool tabletOnly)
        : CrossPromotionAdUseCaseBase(&language, &settings, &screen, tabletOnly)
    {
    }
    // Set after construction but before Start(), which is when the tests need the answer to count.
    bool ready = true;

protected:
    KorvanelGamesAppNumber Source() const override { return KorvanelGamesAppNumber::Ulmira; }
    // Ulmira is on the list on purpose although it is also the Source(). It would pass the English
    // filter, so its absence from the screen shows that the base class leaves out the app it runs
    // in.
    std::vector<CrossPromotionAd> CrossPromotionAds() const override
    {
        return { CrossPromotionAdFactory::MakeCrossPromotionAd(KorvanelGamesAppNumber::Ulmira),
            CrossPromotionAdFactory::MakeCrossPromotionAd(KorvanelGamesAppNumber::Tarnbel) };
    }
    bool ReadyToShowAds() const override { return ready; }
};

} // namespace

TEST_F(CrossPromotionTest, TheBannerShowsOnlyWhenSwitchedOnReadyAndOnTheRightDevice)
{
    struct Row {
        const char* settings;
        bool tabletOnly;
        bool tablet;
        bool ready;
        bool shown;
    };
    // Each row that shows nothing has one reason for it: a tablet-only banner on a phone, a banner
    // that is not ready, a disabled use case, and settings with no entry for it, which count as
    // off.
    const Row rows[] {
        { Enabled, false, false, true, true },
        { Enabled, true, true, true, true },
        { Enabled, true, false, true, false },
        { Enabled, false, false, false, false },
        { Disabled, false, true, true, false },
        { R"({})", false, true, true, false },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.settings) + (row.tabletOnly ? " tablet-only" : "") + (row.tablet ? " tablet" : "")
            + (row.ready ? "" : " not ready"));
        // The tablet answer is kept for the whole process, so it must be dropped before the
        // orientation changes. Otherwise later rows would still get the first row's device.
        Quillory::Testing::StaticReset::DeviceHelper();
        platform.android.orientation = row.tablet ? Engine::IAndroidRuntime::ORIENTATION_LANDSCAPE : Engine::IAndroidRuntime::ORIENTATION_PORTRAIT;
        FixedSettings settings;
        // No banner exists yet to hear the event, so Start() has to find these settings by reading
        // the current ones.
        settings.Set(row.settings);
        BannerScreen screen;
        UlmiraBanner banner(language, settings, screen, row.tabletOnly);
        banner.ready = row.ready;
        banner.Start();
        // The app itself is never offered: Tarnbel is the one candidate.
        EXPECT_EQ(screen.calls, row.shown ? std::vector<std::string> { "show Tarnbel" } : std::vector<std::string> {});
        EXPECT_EQ(banner.IsShowingAd(), row.shown);
    }
}

TEST_F(CrossPromotionTest, FreshSettingsApplyOnTheMainThreadAndATapOpensTheStorePage)
{
    Engine::HeadlessRunner runner;
    // Work queued for the main thread is carried out by this component while frames run, so
    // without it the settings change would never reach the banner.
    Engine::Scene::CreateObject("MainThread").AddComponent<Korvanel::Common::Utils::MainThreadHelper>();
    Quillory::Testing::RecordingAnalytics analytics;
    // Puts the earlier analytics back when the test ends. It is declared after the recorder and so
    // destroyed before it, which keeps the shared pointer from outliving the object it points to.
    struct Installed {
        Korvanel::Common::Analytics::API::IAnalytics* previous;
        ~Installed() { Korvanel::Common::Analytics::SharedAnalytics::SetCurrent(previous); }
    } installed { Korvanel::Common::Analytics::SharedAnalytics::SetCurrent(&analytics) };
    FixedSettings settings;
    BannerScreen screen;
    UlmiraBanner banner(language, settings, screen, false);
    // Registering only subscribes. Start() is what asks for an ad, and with settings still empty
    // it shows none.
    banner.RegisterForEvents();
    banner.Start();
    EXPECT_TRUE(screen.calls.empty());

    settings.Set(Enabled);
    // The event has been raised, but its handling waits for the main thread, so the screen stays
    // untouched until a frame runs.
    EXPECT_TRUE(screen.calls.empty());
    runner.RunFrames(1);
    EXPECT_EQ(screen.calls, (std::vector<std::string> { "show Tarnbel" }));

    // A tap opens the store page of the ad on show and reports it once, under the app's name.
    screen.clicked.Raise(&screen, Base::EventArgs::Empty);
    EXPECT_EQ(platform.urls.urls, (std::vector<std::string> { "market://details?id=" + std::string(Settings::TarnbelPackageName) }));
    EXPECT_EQ(analytics.events, (std::vector<std::string> { "crossPromotion platform=Android id=Tarnbel" }));

    // Switched off, the banner goes and does not come back by itself.
    settings.Set(Disabled);
    // A frame after each change lets the banner handle off and on separately, so the second one
    // really tests that it stays hidden.
    runner.RunFrames(1);
    settings.Set(Enabled);
    runner.RunFrames(1);
    EXPECT_EQ(screen.calls, (std::vector<std::string> { "show Tarnbel", "hide" }));
    // With no ad on show a tap is ignored, so the count of opened URLs stays at one.
    screen.clicked.Raise(&screen, Base::EventArgs::Empty);
    EXPECT_EQ(platform.urls.urls.size(), 1U);
    // An explicit Start() is what brings the banner back after it was switched off.
    banner.Start();
    EXPECT_EQ(screen.calls.back(), "show Tarnbel");

    // Unregistered, or gone before the queue is drained, it hears nothing.
    banner.UnregisterForEvents();
    settings.Set(Disabled);
    runner.RunFrames(1);
    EXPECT_EQ(screen.calls.back(), "show Tarnbel");
    {
        UlmiraBanner gone(language, settings, screen, false);
        gone.RegisterForEvents();
        settings.Set(Disabled);
        gone.UnregisterForEvents();
    }
    // The change queued inside the block is handled only now, when its banner no longer exists, so
    // it must be dropped without touching that object.
    runner.RunFrames(1);
    EXPECT_EQ(screen.calls.back(), "show Tarnbel");
}
