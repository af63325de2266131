// The whole game as a first-time player meets it: the platform scene the program runs, with
// its own screens, on the headless runner. The tutorial is played to its end and then the
// day's first level to its completion, every move a tap where the tile shows on screen. The
// moves are chosen by the model's solver from what the board shows, as a player who sees a
// way through would.

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/headless/TestDriver.h"
#include "engine/platform/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "gameplay/board/UIGameplayUseCasePresenter.h"
#include "gameplay/board/UITile.h"
#include "gameplay/notifications/UINotificationCenterAlertPresenter.h"
#include "layouts/platform/PlatformSceneLayout.h"
#include "model/Arrangement.h"
#include "model/Solver.h"
#include "support/ManualClock.h"
#include "support/ScopedPlatform.h"
#include "support/StaticReset.h"
#include "support/TileTaps.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace Korvanel::Games::Quillory;
using Base::DateTime;
using UseCases::Gameplay::ScreenUI::Impl::UIGameplayUseCasePresenter;
using UseCases::Gameplay::ScreenUI::Impl::UITile;
using UseCases::NotificationCenter::Impl::UINotificationCenterAlertPresenter;

namespace {

class PlayTheGameTest : public ::testing::Test {
protected:
    PlayTheGameTest()
    {
        Quillory::Testing::StaticReset::GameScreens();
        // Small pictures keep the run quick; the layout does not depend on them.
        resources.SetPictureSizeLimit(64, 64);
    }
    ~PlayTheGameTest() override
    {
        if (runner.GetWorld().Root().ChildCount() > 0)
            Engine::Scene::DestroyImmediate(runner.GetWorld().Root().Child(0));
        Engine::Resources::SetCurrent(previousResources);
        Quillory::Testing::StaticReset::GameScreens();
    }

    void Launch()
    {
        Engine::Scene::Instantiate(Layouts::PlatformSceneLayout::Template({}), runner.GetWorld().Root());
        runner.RunFrames(2);
    }
    [[nodiscard]] std::string Current() { return driver.Get("Canvas").Child(0).Name(); }

    // The board as it shows: every tile picture's place and face.
    [[nodiscard]] Model::TileMapping ShownBoard()
    {
        Model::TileMapping shown;
        auto* presenter = Engine::Scene::FindObjectOfType<UIGameplayUseCasePresenter>();
        if (presenter == nullptr || presenter->GetBoard() == nullptr)
            return shown;
        Engine::GameObject& board = *presenter->GetBoard();
        for (std::size_t n = 0; n < board.ChildCount(); ++n) {
            if (const auto* tile = board.Child(n).GetComponent<UITile>(); tile != nullptr && board.Child(n).ActiveSelf())
                shown.set(tile->Position(), tile->Tile());
        }
        return shown;
    }

    // A notice that holds the screen's clicks is answered as a player answers it.
    void DismissNotice()
    {
        auto* alerts = Engine::Scene::FindObjectOfType<UINotificationCenterAlertPresenter>();
        Engine::GameObject& dismiss = driver.Get("Canvas/Alerts/Panel/DismissButton");
        if (!alerts->IsShowing() || !dismiss.ActiveInHierarchy())
            return;
        EXPECT_TRUE(driver.Click(dismiss));
        // The dimmed screen holds the clicks until it has faded out.
        const auto* dim = driver.Get("Canvas/Alerts/Overlay").GetComponent<Engine::CanvasGroup>();
        EXPECT_TRUE(driver.WaitUntil([&] { return !alerts->IsShowing() && dim->Alpha() == 0.0F; }, 2.0F));
    }

    // Clears the boards the screen shows by taps, board after board, until `done`; the
    // number of pairs tapped.
    int ClearBoards(const std::function<bool()>& done)
    {
        int pairs = 0;
        while (!done()) {
            if (!driver.WaitUntil([&] { return done() || ShownBoard().size() >= 2; }, 6.0F)) {
                ADD_FAILURE() << "no board and no way on";
                break;
            }
            if (done())
                break;
            Model::Arrangement board(ShownBoard());
            Model::Solver solver(board);
            while (!solver.IsFinished())
                solver.Step(100000);
            EXPECT_EQ(solver.Verdict(), Model::SolverVerdict::Clearable) << "a board that cannot be cleared";
            const auto order = solver.WinningOrder();
            if (order.empty())
                break;
            for (const auto& match : order) {
                EXPECT_TRUE(Tap(match->P1())) << match->P1().ToString();
                EXPECT_TRUE(Tap(match->P2())) << match->P2().ToString();
                ++pairs;
            }
            // The next board, a dialog or the next screen comes after the last pair's effect.
            driver.Advance(0.5F);
        }
        return pairs;
    }

    bool Tap(const Model::Position& p)
    {
        DismissNotice();
        auto* presenter = Engine::Scene::FindObjectOfType<UIGameplayUseCasePresenter>();
        Engine::GameObject* tile = driver.Find(*presenter->GetBoard(), "Tile" + p.ToString());
        return tile != nullptr && Quillory::Testing::TapWhereVisible(driver, driver.Get("Canvas"), *tile);
    }

    [[nodiscard]] std::vector<std::string> ScreensReported() const
    {
        std::vector<std::string> screens;
        for (const auto& event : platform.analytics.Events()) {
            if (event.name.rfind("screen.", 0) == 0)
                screens.push_back(event.name);
        }
        return screens;
    }

    Engine::Testing::ScopedPlatform platform;
    Engine::ManualClock clock { DateTime(2026, 12, 23, 20, 0, 0, DateTime::Kind::Utc), "America/New_York" };
    Engine::Resources resources { QUILLORY_ASSETS_DIR };
    Engine::Resources* previousResources = Engine::Resources::SetCurrent(&resources);
    Engine::HeadlessRunner runner { Engine::Vector2 { 1280.0F, 720.0F } };
    Engine::TestDriver driver { runner };
};

} // namespace

TEST_F(PlayTheGameTest, TheTutorialThenTheDaysFirstLevelByTaps)
{
    Launch();
    ASSERT_EQ(Current(), "Tutorial");
    // Three boards: 3, 6 and 9 pairs.
    EXPECT_EQ(ClearBoards([&] { return Current() == "MainMenu"; }), 18);

    // The first visit explains the menu; then the day's first level.
    driver.Advance(0.5F);
    ASSERT_TRUE(driver.Click("Canvas/MainMenu/Intro/IntroButton"));
    ASSERT_TRUE(driver.Click("Canvas/MainMenu/SafeArea/Levels/Button1"));
    ASSERT_EQ(Current(), "Gameplay");
    driver.Advance(0.5F);
    const std::size_t dealt = ShownBoard().size();
    EXPECT_GE(dealt, 16U);
    constexpr const char* Completed = "Canvas/Gameplay/GameplayBoard/GameCompletedDialog";
    EXPECT_EQ(ClearBoards([&] { return driver.Get(Completed).ActiveSelf(); }) * 2, static_cast<int>(dealt));
    ASSERT_TRUE(driver.Click("Canvas/Gameplay/GameplayBoard/GameCompletedDialog/PlayNextLevel"));
    ASSERT_TRUE(driver.WaitUntil([&] { return Current() == "MainMenu"; }, 2.0F));
    runner.RunFrames(1);

    EXPECT_EQ(platform.prefs.GetInt("level1", 0), 3);
    EXPECT_EQ(platform.prefs.GetInt("level2", 0), 0);
    EXPECT_EQ(ScreensReported(),
        (std::vector<std::string> { "screen.tutorial", "screen.mainMenu", "screen.gameplay", "screen.mainMenu" }));
}
