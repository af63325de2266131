// The framework tour played headless from start to end, the way a player would, with its
// remote settings served by a real HTTPS server on 127.0.0.1 that the test starts.

#include "common/CommonStaticReset.h"
#include "common/app/KorvanelGamesSettings.h"
#include "common/crosspromotion/UICrossPromotionAdPresenter.h"
#include "common/rating/UIAskUserRatingOrFeedbackPresenter.h"
#include "engine/core/CapturingLogSink.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/headless/TestDriver.h"
#include "engine/platform/Application.h"
#include "engine/platform/Resources.h"
#include "examples/framework-tour/TourBuilder.h"
#include "examples/framework-tour/TourContext.h"
#include "examples/framework-tour/TourCrossPromotionAdGroupPresenter.h"
#include "support/HttpsTestServer.h"
#include "support/ScopedPlatform.h"
#include "support/ScratchFolder.h"
#include "support/StaticReset.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

using Engine::Testing::HttpsTestServer;
using Korvanel::Common::App::KorvanelGamesSettings::QuilloryPackageName;
using Korvanel::Examples::FrameworkTour::TourBuilder;
using Korvanel::Examples::FrameworkTour::TourContext;
using Korvanel::Examples::FrameworkTour::TourCrossPromotionAdGroupPresenter;
using Korvanel::Examples::FrameworkTour::TourOptions;

namespace {

constexpr const char* DocumentPath = "/korvanelgames/quillory/live/settings/v1/app_settings.json";
constexpr const char* BannerOn = R"({"use_cases": [{"name": "show_cross_promotion", "enabled": true}], "products_ids": ["coins"]})";

// One run of the tour, from its start to the end of its world.
struct TourRun {
    explicit TourRun(TourOptions options)
    {
        context = &TourBuilder::Build(std::move(options));
    }

    // Frames at the pace of the window loop's busiest, until `done` holds; false after 20
    // seconds of waiting (what it waits for may be the HTTPS server).
    bool RunUntil(const std::function<bool()>& done)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            runner.RunFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    [[nodiscard]] bool Shown(std::string_view path) const
    {
        const Engine::GameObject* object = driver.Find(path);
        return object != nullptr && object->ActiveInHierarchy();
    }

    // The banner shown, or none.
    [[nodiscard]] const Engine::GameObject* Banner() const
    {
        const auto* group = Engine::Scene::FindObjectOfType<TourCrossPromotionAdGroupPresenter>();
        const auto* shown = group != nullptr ? group->CurrentPresenter() : nullptr;
        return shown != nullptr && shown->IsShown() ? &shown->Object() : nullptr;
    }

    // Plays one round to its end: Play, then the tap once it says so.
    void PlayRound()
    {
        ASSERT_TRUE(driver.Click("Play"));
        ASSERT_TRUE(driver.WaitUntil([this] { return driver.ReadText("Play") == "<b>Tap!</b>"; }, 3.0F));
        driver.Advance(0.2F);
        ASSERT_TRUE(driver.Click("Play"));
    }

    Engine::HeadlessRunner runner;
    Engine::TestDriver driver { runner };
    TourContext* context = nullptr;
};

class FrameworkTourTest : public ::testing::Test {
protected:
    FrameworkTourTest()
    {
        Reset();
        platform.screen = Engine::Screen(1280, 720, 96.0F);
        platform.android.versionName = "1.0.0";
        server->Put(DocumentPath, BannerOn);
    }
    ~FrameworkTourTest() override
    {
        Engine::Application::SetCurrent(previousApplication);
        Engine::Resources::SetCurrent(previousResources);
        Reset();
    }

    // What a new process finds.
    static void Reset()
    {
        Quillory::Testing::CommonStaticReset::All();
        Quillory::Testing::CommonStaticReset::CrossPromotion();
        Quillory::Testing::StaticReset::DeviceHelper();
    }

    [[nodiscard]] TourOptions Options() const
    {
        TourOptions options;
        options.settingsStore = Korvanel::Common::Settings::Impl::Http::AppSettingsStore(address, "korvanelgames");
        options.settingsStore.SetTrustedCertificates(authority);
        return options;
    }

    // A restart: what the process kept is gone, the stores stay.
    std::unique_ptr<TourRun> Start()
    {
        Reset();
        return std::make_unique<TourRun>(Options());
    }

    Engine::Testing::ScopedPlatform platform;
    Engine::Testing::ScratchFolder scratch;
    Engine::Application application { Engine::Application::Settings { scratch.Path() / "data", scratch.Path() / "cache", &platform.urls } };
    Engine::Application* previousApplication = Engine::Application::SetCurrent(&application);
    Engine::Resources assets { QUILLORY_TOUR_ASSETS_DIR };
    Engine::Resources* previousResources = Engine::Resources::SetCurrent(&assets);
    std::unique_ptr<HttpsTestServer> server = std::make_unique<HttpsTestServer>();
    const std::string address = server->Address();
    const std::filesystem::path authority = server->Authority();
};

} // namespace

TEST_F(FrameworkTourTest, AFirstRunFetchesTheSettingsShowsTheBannerAndAsksForARatingAfterThreeRounds)
{
    auto tour = Start();
    auto& driver = tour->driver;
    ASSERT_TRUE(tour->RunUntil([&] { return tour->Banner() != nullptr; }));
    EXPECT_EQ(driver.ReadText("Settings"), "Remote settings: 2 entries, just received");
    EXPECT_EQ(driver.ReadText("Title"), "<b>Framework Tour</b>");
    EXPECT_EQ(driver.ReadText("Best"), "Best score: none yet");
    EXPECT_FALSE(tour->Shown("Canvas/WhatIsNew/Panel"));

    // The banner leads to its app's store page (never this app's own).
    const std::string app = tour->Banner()->Name();
    EXPECT_NE(app, "Quillory");
    ASSERT_TRUE(driver.Click(tour->Banner()->Child(0)));
    ASSERT_EQ(platform.urls.urls.size(), 1U);
    EXPECT_TRUE(platform.urls.urls[0].starts_with("market://details?id=")) << platform.urls.urls[0];

    // A tap before it says so ends the round too soon, and counts for nothing.
    ASSERT_TRUE(driver.Click("Play"));
    ASSERT_TRUE(driver.Click("Play"));
    EXPECT_EQ(driver.ReadText("Status"), "Too soon! Try again.");
    EXPECT_EQ(driver.ReadText("Rounds"), "Rounds played: 0");

    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        EXPECT_FALSE(tour->Shown("Canvas/RatingDialog/Dialog"));
        tour->PlayRound();
        EXPECT_EQ(driver.ReadText("Rounds"), "Rounds played: " + std::to_string(round));
    }
    EXPECT_NE(driver.ReadText("Best"), "Best score: none yet");
    EXPECT_NE(driver.ReadText("LastRound").find("Last round: "), std::string::npos);

    // The prompt: yes, then rate.
    ASSERT_TRUE(tour->Shown("Canvas/RatingDialog/Dialog/Panel/Question"));
    EXPECT_EQ(driver.ReadText("Canvas/RatingDialog/Dialog/Panel/Question/Message"), "Do you enjoy Framework Tour?");
    ASSERT_TRUE(driver.Click("Canvas/RatingDialog/Dialog/Panel/Question/Primary"));
    ASSERT_TRUE(tour->Shown("Canvas/RatingDialog/Dialog/Panel/Rate"));
    ASSERT_TRUE(driver.Click("Canvas/RatingDialog/Dialog/Panel/Rate/Primary"));
    EXPECT_TRUE(tour->Shown("Canvas/RatingDialog/Dialog/Panel/Thanks"));
    driver.Advance(0.3F);
    EXPECT_EQ(platform.urls.urls.back(), "market://details?id=" + std::string(QuilloryPackageName));
    // The thanks stay for a while, then the dialog goes.
    driver.Advance(2.0F);
    EXPECT_TRUE(tour->Shown("Canvas/RatingDialog/Dialog"));
    EXPECT_TRUE(driver.WaitUntil([&] { return !tour->Shown("Canvas/RatingDialog/Dialog"); }, 1.0F));
}

TEST_F(FrameworkTourTest, LaterRunsKeepTheRecordsAndSettingsAndTellWhatIsNewOncePerVersion)
{
    {
        auto first = Start();
        ASSERT_TRUE(first->RunUntil([&] { return first->Banner() != nullptr; }));
        first->PlayRound();
        EXPECT_FALSE(first->Shown("Canvas/WhatIsNew/Panel"));
    }
    const std::string best = [&] {
        auto same = Start();
        same->runner.RunFrames(2);
        EXPECT_FALSE(same->Shown("Canvas/WhatIsNew/Panel"));
        return same->driver.ReadText("Best");
    }();
    EXPECT_NE(best, "Best score: none yet");

    // An update, and the store cannot be reached: the settings of the first run stay in
    // force (the banner shows at once), the failed fetch is logged once.
    server.reset();
    platform.android.versionName = "1.1.0";
    Engine::CapturingLogSink log;
    {
        auto updated = Start();
        auto& driver = updated->driver;
        updated->runner.RunFrames(2);
        EXPECT_NE(updated->Banner(), nullptr);
        EXPECT_EQ(driver.ReadText("Settings"), "Remote settings: 2 entries from an earlier run");
        EXPECT_EQ(driver.ReadText("Best"), best);
        ASSERT_TRUE(updated->Shown("Canvas/WhatIsNew/Panel"));
        EXPECT_EQ(driver.ReadText("Canvas/WhatIsNew/Panel/Box/Content/Title"), "<b>What's new in 1.1.0</b>");
        ASSERT_TRUE(updated->RunUntil([&] { return !updated->context->AppSettings().IsFetching(); }));
        EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 1U);
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "AppSettings: no settings taken"));
        EXPECT_EQ(driver.ReadText("Settings"), "Remote settings: 2 entries from an earlier run");

        // Seen; two more rounds make three, and this time the answer is no, then write.
        ASSERT_TRUE(driver.Click("Canvas/WhatIsNew/Panel/Box/Content/GotIt"));
        EXPECT_FALSE(updated->Shown("Canvas/WhatIsNew/Panel"));
        updated->PlayRound();
        updated->PlayRound();
        ASSERT_TRUE(driver.Click("Canvas/RatingDialog/Dialog/Panel/Question/Quiet"));
        ASSERT_TRUE(updated->Shown("Canvas/RatingDialog/Dialog/Panel/Write"));
        ASSERT_TRUE(driver.Click("Canvas/RatingDialog/Dialog/Panel/Write/Primary"));
        driver.Advance(0.3F);
        EXPECT_EQ(platform.urls.urls.back(),
            "mailto:support@example.com?subject=Feedback%20on%20Framework%20Tour%201.1.0&body=");
    }
    auto again = Start();
    again->runner.RunFrames(2);
    EXPECT_FALSE(again->Shown("Canvas/WhatIsNew/Panel"));
}
