// The alert and banner presenters in their real templates, on the headless runner: queued
// notices one at a time, their animations, durations, dismissal and callbacks.

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/headless/TestDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "layouts/notifications/NoticeLayout.h"
#include "gameplay/notifications/UINotificationCenterAlertPresenter.h"
#include "gameplay/notifications/UINotificationCenterBannerPresenter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Korvanel::Games::Quillory::UseCases::NotificationCenter::Impl;
using Korvanel::Games::Quillory::Layouts::NoticeLayout;

namespace {

class NotificationPresenterTest : public ::testing::Test {
protected:
    NotificationPresenterTest()
    {
        Engine::GameObject& surface = runner.GetWorld().CreateObject("Canvas");
        surface.AddComponent<Engine::Canvas>().SetReferenceResolution({ 1280.0F, 720.0F });
        // Something to click below the notices.
        Engine::GameObject& below = surface.AddChild("Below");
        below.Transform().Stretch();
        below.AddComponent<Engine::Image>();
        below.AddComponent<Engine::Button>().OnClick().AddListener(
            Base::Delegate<void()>::Bind<&NotificationPresenterTest::CountClick>(this));
        alerts = Engine::Scene::Instantiate(NoticeLayout::AlertTemplate(), surface)
                     .GetComponent<UINotificationCenterAlertPresenter>();
        banners = Engine::Scene::Instantiate(NoticeLayout::BannerTemplate(), surface)
                      .GetComponent<UINotificationCenterBannerPresenter>();
        runner.RunFrames(1);
    }

    // A callback that writes "<what> at <frame>".
    std::function<void()> Note(std::string what)
    {
        return [this, what] { events.push_back(what); };
    }
    [[nodiscard]] std::string AlertText() const { return driver.ReadText("Canvas/Alerts/Panel/Message"); }
    void CountClick() { ++clicksBelow; }
    void RunSeconds(float seconds) { runner.RunFor(seconds); }

    Engine::HeadlessRunner runner;
    Engine::TestDriver driver { runner };
    UINotificationCenterAlertPresenter* alerts = nullptr;
    UINotificationCenterBannerPresenter* banners = nullptr;
    std::vector<std::string> events;
    int clicksBelow = 0;
};

} // namespace

TEST_F(NotificationPresenterTest, TwoAlertsInOneFrameAreShownOneAfterTheOther)
{
    alerts->Show("Oh Yeah!", "", 0.5F, 1.0F, std::nullopt, Note("shown 1"), Note("done 1"));
    alerts->Show("Oh No!", "No more moves", 0.5F, 1.0F, std::nullopt, Note("shown 2"), Note("done 2"));
    EXPECT_EQ(alerts->QueuedCount(), 1U);

    // The first: 0.5 s of delay, then its show animation; the title alone, upper-cased.
    RunSeconds(0.4F);
    EXPECT_FALSE(alerts->IsShowing());
    RunSeconds(0.4F);
    EXPECT_EQ(events, (std::vector<std::string> { "shown 1" }));
    EXPECT_EQ(AlertText(), "OH YEAH!");
    // It stays 1 s, hides, and only then does the second wait out its own delay.
    RunSeconds(1.3F);
    EXPECT_EQ(events, (std::vector<std::string> { "shown 1", "done 1" }));
    EXPECT_FALSE(alerts->IsShowing());
    RunSeconds(0.4F);
    EXPECT_EQ(events.size(), 2U);
    RunSeconds(0.4F);
    EXPECT_EQ(events, (std::vector<std::string> { "shown 1", "done 1", "shown 2" }));
    EXPECT_EQ(AlertText(), "<b>OH NO!</b>\nNo more moves");
    RunSeconds(1.5F);
    EXPECT_EQ(events, (std::vector<std::string> { "shown 1", "done 1", "shown 2", "done 2" }));
}

TEST_F(NotificationPresenterTest, UntimedBannerStaysUntilHiddenThenHidesAtOnce)
{
    banners->Show("Same tiles", "Tap two free tiles with the same picture", 0.0F, 0.0F, std::nullopt, Note("shown"),
        Note("done"));
    RunSeconds(5.0F);
    EXPECT_EQ(events, (std::vector<std::string> { "shown" }));
    EXPECT_TRUE(banners->IsShowing());

    // Hiding it and showing the next in one go: the next comes after the hide has ended.
    banners->Hide();
    banners->Show("Extra layers", "", 0.0F, 0.0F, std::nullopt, Note("shown next"), {});
    RunSeconds(0.1F);
    EXPECT_EQ(events, (std::vector<std::string> { "shown" }));
    RunSeconds(0.2F);
    EXPECT_EQ(events, (std::vector<std::string> { "shown", "done" }));
    RunSeconds(0.3F);
    EXPECT_EQ(events, (std::vector<std::string> { "shown", "done", "shown next" }));
    EXPECT_EQ(driver.ReadText("Canvas/Banners/Panel/Message"), "EXTRA LAYERS");
}

TEST_F(NotificationPresenterTest, HideDoesNotShortenATimedAlert)
{
    alerts->Show("Sounds Enabled", "", 0.0F, 1.5F, std::nullopt, {}, Note("done"));
    RunSeconds(0.5F);
    alerts->Hide();
    RunSeconds(1.0F);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(alerts->IsShowing());
    RunSeconds(0.5F);
    EXPECT_EQ(events, (std::vector<std::string> { "done" }));
}

TEST_F(NotificationPresenterTest, HidingAWaitingAlertDropsItAndTheNextGoesOn)
{
    alerts->Show("First", "", 1.0F, 0.5F, std::nullopt, Note("shown 1"), Note("done 1"));
    alerts->Show("Second", "", 0.2F, 0.5F, std::nullopt, Note("shown 2"), Note("done 2"));
    RunSeconds(0.1F);
    alerts->Hide();
    EXPECT_FALSE(alerts->IsShowing());
    RunSeconds(0.6F);
    EXPECT_EQ(events, (std::vector<std::string> { "shown 2" }));
    EXPECT_EQ(AlertText(), "SECOND");
    RunSeconds(1.0F);
    EXPECT_EQ(events, (std::vector<std::string> { "shown 2", "done 2" }));
}

TEST_F(NotificationPresenterTest, DismissableAlertHoldsClicksUntilItsButtonIsPressed)
{
    // At rest the notices let clicks through to the screen.
    EXPECT_TRUE(driver.Click("Canvas/Below"));
    EXPECT_EQ(clicksBelow, 1);

    alerts->Show("Sounds", "This theme contains sounds!", 0.0F, 0.0F, std::string("Got it"), Note("shown"), Note("done"));
    RunSeconds(0.5F);
    EXPECT_EQ(events, (std::vector<std::string> { "shown" }));
    EXPECT_EQ(driver.ReadText("Canvas/Alerts/Panel/DismissButton"), "Got it");
    // The dimmed screen takes no clicks while the alert waits.
    EXPECT_FALSE(driver.Click("Canvas/Below"));
    EXPECT_EQ(clicksBelow, 1);
    RunSeconds(3.0F);
    EXPECT_TRUE(alerts->IsShowing());

    EXPECT_TRUE(driver.Click("Canvas/Alerts/Panel/DismissButton"));
    RunSeconds(0.5F);
    EXPECT_EQ(events, (std::vector<std::string> { "shown", "done" }));
    EXPECT_TRUE(driver.Click("Canvas/Below"));
    EXPECT_EQ(clicksBelow, 2);

    // A later alert without a button hides the button again.
    alerts->Show("Oh Yeah!", "", 0.0F, 0.5F);
    RunSeconds(0.3F);
    EXPECT_FALSE(driver.Get("Canvas/Alerts/Panel/DismissButton").ActiveSelf());
}

TEST(SplitToLinesTest, BreaksAtWhiteSpaceIntoLinesOfAtMostTheLimit)
{
    const struct {
        const char* text;
        int limit;
        const char* lines;
    } cases[] = {
        { "This theme contains sounds! Turn sounds on or off by accessing the bottom left menu.", 40,
            "This theme contains sounds! Turn sounds\non or off by accessing the bottom left\nmenu." },
        { "Short one", 40, "Short one" },
        { "", 40, "" },
        { "a", 40, "a" },
        // A word longer than the limit is not broken.
        { "Incomprehensibilities", 10, "Incomprehensibilities" },
        { "ab Incomprehensibilities cd", 10, "ab\nIncomprehensibilities\ncd" },
        // Existing line breaks end a line; the white space at a break is consumed.
        { "one\ntwo three", 5, "one\ntwo\nthree" },
        { "exactly ten", 7, "exactly\nten" },
        // Characters, not bytes, count: "é" is one.
        { "été été", 3, "été\nété" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(UINotificationCenterAlertPresenter::Utils::SplitToLines(c.text, c.limit), c.lines) << c.text;
}

TEST_F(NotificationPresenterTest, AlertWrapsItsMessageAtFortyCharacters)
{
    alerts->Show("Sounds", "This theme contains sounds! Turn sounds on or off by accessing the bottom left menu.", 0.0F, 1.0F);
    RunSeconds(0.1F);
    EXPECT_EQ(AlertText(),
        "<b>SOUNDS</b>\nThis theme contains sounds! Turn sounds\non or off by accessing the bottom left\nmenu.");
}
