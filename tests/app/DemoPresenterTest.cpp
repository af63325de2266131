// The demo screen on the headless runner, driven through its buttons: the alerts, the
// lock that lifts by itself, the count task, the pulse routine, the click sound and the
// mixer, and the surface kept whole on any screen shape.

#include "app/DemoAudio.h"
#include "app/DemoPresenter.h"
#include "app/DemoScene.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/headless/TestDriver.h"
#include "gameplay/notifications/UINotificationCenterAlertPresenter.h"

#include <gtest/gtest.h>

#include <string>

using namespace Engine;
using namespace Korvanel::Games::Quillory::App;
using Korvanel::Games::Quillory::UseCases::NotificationCenter::Impl::UINotificationCenterAlertPresenter;

namespace {

class DemoPresenterTest : public ::testing::Test {
protected:
    DemoPresenterTest()
    {
        presenter = Scene::Instantiate(DemoScene::Template({}, audio), runner.GetWorld().Root()).GetComponent<DemoPresenter>();
        alerts = Scene::FindObjectOfType<UINotificationCenterAlertPresenter>();
        runner.RunFrames(1);
    }

    [[nodiscard]] float TileScale(const char* tile) const { return driver.Get(std::string("Demo/Board/") + tile).Transform().LocalScale().x; }
    [[nodiscard]] std::string Message() const { return driver.ReadText("Demo/Alerts/Panel/Message"); }

    // The sources keep a pointer into it, so it goes after the runner's world.
    DemoAudio audio;
    HeadlessRunner runner { Vector2 { 1280.0F, 720.0F } };
    TestDriver driver { runner };
    DemoPresenter* presenter = nullptr;
    UINotificationCenterAlertPresenter* alerts = nullptr;
};

TEST_F(DemoPresenterTest, ShowQueuesAnAlertThatStaysUntilHide)
{
    ASSERT_NE(alerts, nullptr);
    EXPECT_TRUE(driver.Click("Demo/Panel/Show"));
    EXPECT_TRUE(driver.Click("Demo/Panel/Show"));
    driver.Advance(3.0F);
    EXPECT_TRUE(alerts->IsShowing()) << "no duration: it waits for Hide";
    EXPECT_EQ(Message(), "<b>OH YEAH!</b>\nThe alert came in.");
    EXPECT_EQ(alerts->QueuedCount(), 1U);

    EXPECT_TRUE(driver.Click("Demo/Panel/Hide"));
    EXPECT_TRUE(driver.WaitUntil([this] { return alerts->QueuedCount() == 0; }, 1.0F)) << "the second one follows";
    EXPECT_TRUE(driver.Click("Demo/Panel/Hide"));
    EXPECT_TRUE(driver.WaitUntil([this] { return !alerts->IsShowing(); }, 1.0F));
    EXPECT_EQ(presenter->Clicks(), 4);
    EXPECT_EQ(driver.ReadText("Demo/Panel/Status"), "Clicks: <b>4</b>");
}

TEST_F(DemoPresenterTest, LockHoldsHintForAFewSecondsAndUnlockingByHandCancelsThat)
{
    EXPECT_TRUE(driver.Click("Demo/Panel/Lock"));
    EXPECT_FALSE(driver.Click("Demo/Panel/Hint")) << "locked";
    driver.Advance(DemoPresenter::LockSeconds - 0.5F);
    EXPECT_TRUE(presenter->IsLocked());
    EXPECT_TRUE(driver.WaitUntil([this] { return !presenter->IsLocked(); }, 1.0F));
    EXPECT_EQ(driver.ReadText("Demo/Panel/Lock"), "Lock <b>Hint</b>");
    EXPECT_TRUE(driver.Click("Demo/Panel/Hint"));

    // Locked, unlocked by hand a second later, locked again: the first lock's pending
    // unlock must not lift the second one early.
    EXPECT_TRUE(driver.Click("Demo/Panel/Lock"));
    driver.Advance(1.0F);
    EXPECT_TRUE(driver.Click("Demo/Panel/Lock"));
    EXPECT_FALSE(presenter->IsLocked());
    driver.Advance(1.0F);
    EXPECT_TRUE(driver.Click("Demo/Panel/Lock"));
    EXPECT_EQ(driver.ReadText("Demo/Panel/Lock"), "Unlock <b>Hint</b>");
    driver.Advance(DemoPresenter::LockSeconds - 0.5F);
    EXPECT_TRUE(presenter->IsLocked());
    EXPECT_TRUE(driver.WaitUntil([this] { return !presenter->IsLocked(); }, 1.0F));
}

TEST_F(DemoPresenterTest, CountCountsDownInItsLabelThenShowsAnAlertThatGoesByItself)
{
    const std::string caption = driver.ReadText("Demo/Panel/Count");
    EXPECT_TRUE(driver.Click("Demo/Panel/Count"));
    EXPECT_FALSE(driver.Click("Demo/Panel/Count")) << "one count at a time";
    driver.Advance(0.5F);
    EXPECT_EQ(driver.ReadText("Demo/Panel/Count"), "<b>3</b>");
    driver.Advance(1.0F);
    EXPECT_EQ(driver.ReadText("Demo/Panel/Count"), "<b>2</b>");
    driver.Advance(1.0F);
    EXPECT_EQ(driver.ReadText("Demo/Panel/Count"), "<b>1</b>");
    EXPECT_FALSE(alerts->IsShowing());
    driver.Advance(1.0F);
    EXPECT_EQ(driver.ReadText("Demo/Panel/Count"), caption);
    EXPECT_TRUE(alerts->IsShowing());
    EXPECT_EQ(Message(), "<b>LIFT-OFF</b>\nThe count is over.");
    EXPECT_TRUE(driver.WaitUntil([this] { return !alerts->IsShowing(); }, 4.0F)) << "a timed alert goes by itself";
    EXPECT_TRUE(driver.Click("Demo/Panel/Count"));
}

TEST_F(DemoPresenterTest, HintPulsesTheTwoTilesUntilTurnedOffThenTheyRestAndTheLoopSleeps)
{
    EXPECT_TRUE(driver.Click("Demo/Panel/Hint"));
    EXPECT_TRUE(presenter->IsPulsing());
    // Up, down and up again: the routine goes round.
    EXPECT_TRUE(driver.WaitUntil([this] { return TileScale("Tile2") > 1.11F; }, 1.0F));
    EXPECT_FLOAT_EQ(TileScale("Tile141"), TileScale("Tile2"));
    EXPECT_TRUE(driver.WaitUntil([this] { return TileScale("Tile2") < 1.01F; }, 1.0F));
    EXPECT_TRUE(driver.WaitUntil([this] { return TileScale("Tile2") > 1.11F; }, 1.0F));
    EXPECT_FLOAT_EQ(TileScale("Tile5"), 1.0F) << "only two tiles pulse";

    EXPECT_TRUE(driver.Click("Demo/Panel/Hint"));
    EXPECT_FALSE(presenter->IsPulsing());
    driver.Advance(0.3F);
    EXPECT_EQ(TileScale("Tile2"), 1.0F);
    EXPECT_EQ(TileScale("Tile141"), 1.0F);
    driver.Advance(1.0F);
    EXPECT_EQ(TileScale("Tile2"), 1.0F) << "the pulse routine has ended";
    EXPECT_FALSE(runner.GetWorld().NeedsNextFrame()) << "nothing keeps the window loop awake";
}

TEST_F(DemoPresenterTest, ClicksSoundThroughTheEffectsGroupWhichSoundQuietens)
{
    const AudioSource& click = *driver.Get("Demo/ClickSound").GetComponent<AudioSource>();
    EXPECT_NE(click.Output(), nullptr) << "the source follows the runner's audio by itself";
    EXPECT_EQ(click.OutputGroup(), &audio.Effects());

    EXPECT_TRUE(driver.Click("Demo/Panel/Sound"));
    EXPECT_TRUE(click.IsPlaying());
    driver.Advance(0.6F);
    EXPECT_FALSE(click.IsPlaying()) << "a twelfth of a second";
    EXPECT_FLOAT_EQ(audio.Effects().Volume(), 0.2F);
    EXPECT_EQ(driver.ReadText("Demo/Panel/Sound"), "Sound: <b>quiet</b>");

    EXPECT_TRUE(driver.Click("Demo/Panel/Sound"));
    driver.Advance(0.6F);
    EXPECT_FLOAT_EQ(audio.Effects().Volume(), 1.0F);
}

// The board, the title and the panel lie on the surface on every screen shape, also after
// the window changed shape.
TEST(DemoScreenFit, TheWholeLayoutStaysOnScreen)
{
    struct Case {
        Vector2 start;
        Vector2 resized;
    };
    const Case cases[] = {
        { { 1280.0F, 720.0F }, { 1080.0F, 1920.0F } },
        { { 1080.0F, 1920.0F }, { 2560.0F, 720.0F } },
        { { 720.0F, 720.0F }, { 1920.0F, 1080.0F } },
    };
    for (const Case& c : cases) {
        DemoAudio audio;
        HeadlessRunner runner(c.start);
        TestDriver driver(runner);
        GameObject& demo = Scene::Instantiate(DemoScene::Template({}, audio), runner.GetWorld().Root());
        const auto expectOnScreen = [&](Vector2 screen) {
            const Rect surface = demo.Transform().WorldRect();
            for (const char* part : { "Board", "Title", "Panel" }) {
                const Rect r = driver.Get(demo, part).Transform().WorldRect();
                EXPECT_TRUE(r.x >= surface.x - 0.01F && r.y >= surface.y - 0.01F && r.Max().x <= surface.Max().x + 0.01F
                    && r.Max().y <= surface.Max().y + 0.01F)
                    << part << " on " << screen.x << "x" << screen.y;
            }
        };
        runner.RunFrames(1);
        expectOnScreen(c.start);
        runner.Backend().SetScreenSize(c.resized);
        runner.RunFrames(1);
        expectOnScreen(c.resized);
    }
}

// On the frame the window changes shape, a click already lands where the new layout puts
// the buttons: the presenter fits the surface before the surface hit-tests.
TEST(DemoScreenFit, AClickOnTheFrameOfAResizeHitsTheNewLayout)
{
    DemoAudio audio;
    HeadlessRunner runner(Vector2 { 1280.0F, 720.0F });
    TestDriver driver(runner);
    auto& presenter = *Scene::Instantiate(DemoScene::Template({}, audio), runner.GetWorld().Root()).GetComponent<DemoPresenter>();
    runner.RunFrames(1);
    // 32:9 follows the height: one unit a pixel, the panel against the right edge, Show
    // 36 units below the panel's top (10 units below the screen's).
    runner.Backend().SetScreenSize({ 2560.0F, 720.0F });
    EXPECT_TRUE(driver.ClickAt({ 2560.0F - 135.0F, 720.0F - 10.0F - 36.0F }));
    EXPECT_EQ(presenter.Clicks(), 1);
    EXPECT_FALSE(presenter.IsLocked()) << "the old layout has Lock there";
    EXPECT_TRUE(driver.WaitUntil([] { return Scene::FindObjectOfType<UINotificationCenterAlertPresenter>()->IsShowing(); }, 1.0F));
}

} // namespace
