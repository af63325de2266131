// The sounds notice of a theme with music: shown until the player dismisses it once, which
// is remembered; never for a theme without music.

#include "base/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/headless/TestDriver.h"
#include "engine/ui/Canvas.h"
#include "gameplay/themes/ThemeFactory.h"
#include "layouts/notifications/NoticeLayout.h"
#include "scenes/gameplay/GameplayNotificationsUseCase.h"
#include "gameplay/notifications/UINotificationCenterAlertPresenter.h"
#include "support/ScopedPlatform.h"

#include <gtest/gtest.h>

#include <string>

using namespace Korvanel::Games::Quillory::Scenes;
using Korvanel::Games::Quillory::Layouts::NoticeLayout;
using Korvanel::Games::Quillory::UseCases::Gameplay::ScreenUI::Impl::ThemeFactory;
using Korvanel::Games::Quillory::UseCases::NotificationCenter::Impl::UINotificationCenterAlertPresenter;
using Notifications = GameplayScene::GameplayNotificationsUseCase;

namespace {

// Puts the real alert template on a bare canvas, without the gameplay screen, so the notice can be
// started directly and dismissed by clicks on its button.
class GameplayNotificationsUseCaseTest : public ::testing::Test {
protected:
    GameplayNotificationsUseCaseTest()
    {
        Engine::GameObject& surface = runner.GetWorld().CreateObject("Canvas");
        surface.AddComponent<Engine::Canvas>();
        alerts = Engine::Scene::Instantiate(NoticeLayout::AlertTemplate(), surface).GetComponent<UINotificationCenterAlertPresenter>();
        runner.RunFrames(1);
    }

    // Looks for the key and not its value, so it tells a notice never dismissed from any stored
    // number.
    [[nodiscard]] bool Stored() { return platform.prefs.HasKey(std::string(Notifications::SoundsAvailableDisplayedKey)); }

    // Members are built in this order and destroyed in reverse, so the platform is in place before
    // the runner and outlasts it, and the driver never outlives the runner it refers to.
    Engine::Testing::ScopedPlatform platform;
    Engine::HeadlessRunner runner;
    Engine::TestDriver driver { runner };
    // Points into the runner's world, which owns the presenter, so it is valid only while the
    // runner lives.
    UINotificationCenterAlertPresenter* alerts = nullptr;
};

} // namespace

TEST_F(GameplayNotificationsUseCaseTest, StaysUntilDismissedAndComesBackUntilThen)
{
    EXPECT_THROW(Notifications(nullptr), Base::ArgumentNullException);

    // The use case is a temporary, gone at the end of this statement. The dismissal further down
    // is still stored, so handling it must not depend on this object being alive.
    Notifications(alerts).Start(ThemeFactory::Christmas());
    ASSERT_TRUE(alerts->CurrentNotification().has_value());
    EXPECT_EQ(alerts->CurrentNotification()->Title, Notifications::SoundsTitle);
    EXPECT_EQ(alerts->CurrentNotification()->DurationInSeconds, 0.0F);
    // It stays, however long the player waits.
    driver.Advance(30.0F);
    EXPECT_TRUE(alerts->IsShowing());
    EXPECT_EQ(driver.ReadText("Canvas/Alerts/Panel/DismissButton"), Notifications::SoundsDismissTitle);
    EXPECT_FALSE(Stored()) << "only the dismissal is remembered";
    // A game started before it was dismissed (the app closed over it) shows it again.
    Notifications(alerts).Start(ThemeFactory::Christmas());
    // The first notice is still on screen, so the second waits behind it instead of replacing it.
    EXPECT_EQ(alerts->QueuedCount(), 1U);

    ASSERT_TRUE(driver.Click("Canvas/Alerts/Panel/DismissButton"));
    // Dismissing the first notice brings up the queued one: something is showing and the queue is
    // empty.
    EXPECT_TRUE(driver.WaitUntil([&] { return alerts->IsShowing() && alerts->QueuedCount() == 0; }, 2.0F));
    EXPECT_TRUE(Stored());
    // The click is itself the condition, so it is tried again until the button takes it or two
    // seconds have passed.
    ASSERT_TRUE(driver.WaitUntil([&] { return driver.Click("Canvas/Alerts/Panel/DismissButton"); }, 2.0F));
    EXPECT_TRUE(driver.WaitUntil([&] { return !alerts->IsShowing(); }, 2.0F));
    // Two notices were dismissed and the value is still 1: it is a flag, not a count.
    EXPECT_EQ(platform.prefs.GetInt(std::string(Notifications::SoundsAvailableDisplayedKey), 0), 1);

    // Dismissed once: never again.
    Notifications(alerts).Start(ThemeFactory::Christmas());
    EXPECT_FALSE(alerts->CurrentNotification().has_value());
}

TEST_F(GameplayNotificationsUseCaseTest, AThemeWithoutMusicShowsNothing)
{
    for (const auto& theme : { ThemeFactory::Cards(), ThemeFactory::Classic(), ThemeFactory::Characters(), ThemeFactory::Easter() }) {
        Notifications(alerts).Start(theme);
        EXPECT_FALSE(alerts->CurrentNotification().has_value());
        EXPECT_EQ(alerts->QueuedCount(), 0U);
    }
    // Nothing was stored during the loop, so the notices were absent because of the themes and not
    // because of a remembered dismissal.
    EXPECT_FALSE(Stored());
}
