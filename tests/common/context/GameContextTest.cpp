/*
 * Builds a game context in a headless scene and checks the services it sets up, in what order, and
 * how they follow the app from its start to its quit. The context does its work as its component
 * is created, calling overrides that supply the application, the audio manager and the analytics
 * services. The fixture therefore has to provide strings, a clock, preferences and an application
 * beforehand, and it resets the static state shared between contexts before and after each test.
 * The application descriptor's defaults are also checked on their own.
 */
#include "common/context/GameContext.h"
#include "base/Exceptions.h"
#include "common/CommonStaticReset.h"
#include "common/context/BaseApplication.h"
#include "common/context/SceneBase.h"
#include "common/cron/CronManager.h"
#include "common/localization/LocalizedFileNotFoundException.h"
#include "common/persistence/Installation.h"
#include "engine/core/Scene.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Resources.h"
#include "support/ManualClock.h"
#include "support/ScopedPlatform.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using Korvanel::Common::Analytics::API::IAnalytics;
using Korvanel::Common::App::BaseApplication;
using Korvanel::Common::App::KorvanelGamesAppNumber;
using Korvanel::Common::Context::GameContext;
using Korvanel::Common::Localization::LocaleHelper;

namespace {

// A global rather than a field of the context, because the overrides run inside AddComponent,
// before a test holds the context. It points at the fixture's list only while a fixture exists,
// and TourContext writes through it unchecked.
std::vector<std::string>* calls = nullptr;

class TourApplication final : public BaseApplication {
public:
    using BaseApplication::BaseApplication;
    std::string ApplicationName() const override { return "Framework Tour"; }
    std::string BundleID() const override { return "com.example.tour"; }
    std::string IconURL() const override { return "https://example.com/icon.png"; }
    KorvanelGamesAppNumber AppNumber() const override { return KorvanelGamesAppNumber::Quillory; }
    std::string PrivacyPolicyURL() const override { return "https://example.com/privacy"; }
};

// Its sources are its own, so it can enter the scene complete.
class TourAudio final : public Korvanel::Common::Audio::Impl::AudioManagerBase {
public:
    // The body runs once main has been constructed, so the address handed to the base class is
    // that of a live source owned by this component.
    TourAudio() { SetMainAudioSource(&main); }
    void PlayButtonClick() override { }

private:
    Engine::AudioSource main;
};

// Counts events with and without data alike; purchases, screens and tags are ignored.
class CountingAnalytics final : public IAnalytics {
public:
    int events = 0;
    void LogEvent(std::string_view) override { ++events; }
    void LogEvent(std::string_view, const Korvanel::Common::Analytics::API::EventData&) override { ++events; }
    void LogPurchase(const Korvanel::Common::Analytics::API::Purchase&) override { }
    void LogScreen(std::string_view) override { }
    void SetUserTag(std::string_view, std::string_view) override { }
};

// Records each setup step as it is called. MakeApplication also notes the text for "title", which
// proves that the strings are loaded before the application is made.
class TourContext final : public GameContext {
public:
    std::shared_ptr<CountingAnalytics> analyticsService;
    // Not owned: the component belongs to the context's own object. It is kept so a test can
    // compare it with what the object holds.
    TourAudio* audio = nullptr;

protected:
    void SetupScreenOrientation() override { calls->push_back("SetupScreenOrientation"); }
    void SetupStringHelper() override { calls->push_back("SetupStringHelper"); }
    std::unique_ptr<Korvanel::Common::App::IApplication> MakeApplication(
        Korvanel::Common::Localization::LocaleHelper& localeHelper) override
    {
        calls->push_back("MakeApplication " + localeHelper.GetText("title"));
        return std::make_unique<TourApplication>(&localeHelper);
    }
    Korvanel::Common::Audio::Impl::AudioManagerBase* MakeAudioManager() override
    {
        calls->push_back("MakeAudioManager");
        audio = &Object().AddComponent<TourAudio>();
        return audio;
    }
    Korvanel::Common::Analytics::Impl::AnalyticsProxy::Services AnalyticsServices() const override
    {
        // Asked for during creation, so a service set after that is not picked up; without one the
        // list is empty and events go nowhere.
        if (analyticsService == nullptr)
            return {};
        return { analyticsService };
    }
};

// A context that keeps the default analytics services.
class PlainContext final : public GameContext {
protected:
    void SetupScreenOrientation() override { }
    void SetupStringHelper() override { }
    std::unique_ptr<Korvanel::Common::App::IApplication> MakeApplication(
        Korvanel::Common::Localization::LocaleHelper& localeHelper) override
    {
        return std::make_unique<TourApplication>(&localeHelper);
    }
    // A context can be created without an audio manager; the analytics test relies on this.
    Korvanel::Common::Audio::Impl::AudioManagerBase* MakeAudioManager() override { return nullptr; }
};

class Screen final : public Korvanel::Common::Scenes::SceneBase {
public:
    void OnBackButtonPressed() override { }
    void OnMenuButtonPressed() override { }
    [[nodiscard]] bool IsLandscape() const override { return true; }
};

class GameContextTest : public ::testing::Test {
protected:
    GameContextTest()
    {
        // Comes first so that nothing left in static state by an earlier test reaches the context
        // made by this one.
        Quillory::Testing::CommonStaticReset::All();
        calls = &made;
        // The text that the contexts load on creation. It has to be on disk before a test adds
        // one.
        scratch.Write("Strings/English.json", R"({"title": "Tour"})");
        previousResources = Engine::Resources::SetCurrent(&resources);
        previousApplication = Engine::Application::SetCurrent(&application);
    }
    ~GameContextTest() override
    {
        // The destructor body runs before the members are destroyed, so the current application
        // and resources are put back while the fixture's own are still alive. Otherwise the global
        // pointers would be left dangling.
        Engine::Application::SetCurrent(previousApplication);
        Engine::Resources::SetCurrent(previousResources);
        calls = nullptr;
        Quillory::Testing::CommonStaticReset::All();
    }

    std::vector<std::string> made;
    Engine::Testing::ScopedPlatform platform;
    Engine::ManualClock clock { Base::DateTime(2026, 6, 1, 9, 0, 0) };
    // Declared ahead of resources and application, which both take their paths from it as they are
    // constructed.
    Engine::Testing::ScratchFolder scratch;
    Engine::Resources resources { scratch.Path() };
    Engine::Resources* previousResources = nullptr;
    Engine::Application application { Engine::Application::Settings { scratch.Path() / "data", {}, nullptr } };
    Engine::Application* previousApplication = nullptr;
    Engine::HeadlessRunner runner;
};

} // namespace

TEST_F(GameContextTest, CreationBuildsTheServicesInOrder)
{
    Engine::GameObject& object = Engine::Scene::CreateObject("Context");
    TourContext& context = object.AddComponent<TourContext>();

    // AddComponent has already run the whole creation, so the list is complete with no frame run
    // yet.
    EXPECT_EQ(made,
        (std::vector<std::string> {
            "MakeApplication Tour", "SetupStringHelper", "SetupScreenOrientation", "MakeAudioManager" }));
    EXPECT_TRUE(context.CurrentInstallation().IsNewInstall());
    // Exact equality works because the manual clock stands still between the install being
    // recorded and this line.
    EXPECT_EQ(context.CurrentInstallation().UTCInstallDate(), Engine::Clock::UtcNow());
    EXPECT_EQ(context.UDIDProvider().UniqueIdentifier()->size(), 36U);
    // Compares addresses: the context hands out the very instance that Make returns, not one of
    // its own. The same goes for the lifecycle manager below.
    EXPECT_EQ(&context.FrameEventsManager(), &Korvanel::Common::Frame::Impl::FrameEventsManager::Make());
    EXPECT_EQ(&context.AppLifecycleManager(), &Korvanel::Common::Lifecycle::Impl::AppLifecycleManager::Make());
    EXPECT_EQ(context.LocaleHelper().GetText("title"), "Tour");
    EXPECT_EQ(context.Application().ApplicationName(), "Framework Tour");
    EXPECT_EQ(object.GetComponent<TourAudio>(), context.audio);
    const std::string notes = context.TextFileManager().MakeFilepath("notes.txt");
    context.TextFileManager().WriteStringToFile("kept", notes);
    EXPECT_EQ(context.TextFileManager().ReadStringFromFile(notes), "kept");
    EXPECT_FALSE(GameContext::IsApplicationQuitting());

    // The clock runs from the app's start to its quit.
    EXPECT_FALSE(context.Cron().IsRunnig());
    runner.RunFrames(2);
    EXPECT_TRUE(context.Cron().IsRunnig());
    // Running the clock stores its sample in the preferences, so the key shows that it really took
    // one and was not merely marked as running.
    EXPECT_TRUE(platform.prefs.HasKey(Korvanel::Common::Cron::Impl::CronManager::PreferencesKeyDateTimeNow));

    // A screen finds the context.
    Screen& screen = Engine::Scene::CreateObject("Screen").AddComponent<Screen>();
    EXPECT_EQ(screen.GameContext(), &context);

    // A quit is only requested here; the frame that follows carries it out, which sets the
    // quitting flag and stops the clock.
    runner.GetWorld().RequestQuit();
    runner.RunFrames(1);
    EXPECT_TRUE(GameContext::IsApplicationQuitting());
    EXPECT_FALSE(context.Cron().IsRunnig());
}

TEST_F(GameContextTest, AnalyticsGoToTheAppsServicesOrToNobody)
{
    PlainContext& plain = Engine::Scene::CreateObject("Plain").AddComponent<PlainContext>();
    plain.Analytics().LogEvent("nobody hears this");
    // With no services of its own the context must not fall back on the platform's analytics.
    EXPECT_TRUE(platform.analytics.Events().empty());

    auto service = std::make_shared<CountingAnalytics>();
    Engine::GameObject& object = Engine::Scene::CreateObject("Tour");
    // Set before the creation hook runs, as an app's own field would be.
    Engine::GameObject& inactive = object.AddChild("Holder");
    // On an active object AddComponent would run the creation hook at once, while analyticsService
    // is still null, and the context would end up with no services.
    inactive.SetActive(false);
    TourContext& context = inactive.AddComponent<TourContext>();
    context.analyticsService = service;
    // Activation runs the hook, which now finds the service.
    inactive.SetActive(true);
    context.Analytics().LogEvent("tourStarted");
    EXPECT_EQ(service->events, 1);
}

TEST_F(GameContextTest, WithoutEnglishTextsTheContextCannotBeMade)
{
    Engine::Testing::ScratchFolder empty;
    Engine::Resources none(empty.Path());
    // Points the lookup at an empty folder in place of the fixture's English.json. The exception
    // comes out through AddComponent, since the strings are loaded during creation.
    Engine::Resources::SetCurrent(&none);
    EXPECT_THROW(Engine::Scene::CreateObject("Context").AddComponent<TourContext>(),
        Korvanel::Common::Localization::LocalizedFileNotFoundException);
    // Put back before none goes out of scope, so the current resources never refer to a destroyed
    // object.
    Engine::Resources::SetCurrent(&resources);
}

TEST_F(GameContextTest, TheApplicationDescriptorsDefaults)
{
    try {
        // TourApplication inherits its constructors, so it is the base class that refuses the null
        // helper.
        TourApplication missing(nullptr);
        FAIL() << "made without texts";
    } catch (const Base::ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), "localeHelper");
    }
    LocaleHelper texts(Korvanel::Common::Localization::DeviceLanguage::English);
    // Set before the descriptor is made; its version is the one the platform reports.
    platform.android.versionName = "2.4.1";
    const TourApplication application(&texts);
    EXPECT_EQ(application.Version(), "2.4.1");
    EXPECT_EQ(application.ContactEmailAddress(), "support@example.com");
    EXPECT_FALSE(application.IsMultiTouchEnabled());
    // The descriptor refers to the caller's helper instead of a copy, so texts has to outlive it.
    EXPECT_EQ(&application.LocaleHelper(), &texts);
    // The prefix names the base class even for a derived application, while the name inside comes
    // from the override.
    EXPECT_EQ(application.ToString(), "[BaseApplication: ApplicationName=Framework Tour]");
}
