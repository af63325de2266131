// The whole game as a first-time player meets it: the platform scene the program runs, with
// its own screens, on the headless runner. The tutorial is played to its end and then the
// day's first level to its completion, once with taps where the tiles and buttons show and
// once with the keyboard alone (arrows to a tile, Enter to take it, Tab and Enter for the
// buttons). The moves are chosen by the model's solver from what the board shows, as a
// player who sees a way through would.

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/headless/TestDriver.h"
#include "engine/platform/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FocusNavigator.h"
#include "gameplay/board/UIBoardKeyboardFocus.h"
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

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

using namespace Korvanel::Games::Quillory;
using Base::DateTime;
using Engine::KeyCode;
using UseCases::Gameplay::ScreenUI::Impl::UIBoardKeyboardFocus;
using UseCases::Gameplay::ScreenUI::Impl::UIGameplayUseCasePresenter;
using UseCases::Gameplay::ScreenUI::Impl::UITile;
using UseCases::NotificationCenter::Impl::UINotificationCenterAlertPresenter;

namespace {

enum class Hands { Taps, Keys };

class PlayTheGameTest : public ::testing::TestWithParam<Hands> {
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
        EXPECT_TRUE(Press(dismiss));
        // The dimmed screen holds the clicks until it has faded out.
        const auto* dim = driver.Get("Canvas/Alerts/Overlay").GetComponent<Engine::CanvasGroup>();
        EXPECT_TRUE(driver.WaitUntil([&] { return !alerts->IsShowing() && dim->Alpha() == 0.0F; }, 2.0F));
    }

    // Clears the boards the screen shows, board after board, until `done`; the number of
    // pairs taken, or none when a board shows that cannot be cleared (a deal can leave
    // one; a player asks for another).
    std::optional<int> ClearBoards(const std::function<bool()>& done)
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
            if (solver.Verdict() != Model::SolverVerdict::Clearable)
                return std::nullopt;
            for (const auto& match : solver.WinningOrder()) {
                // A move that goes wrong leaves the rest of the way meaningless.
                if (!Take(match->P1()) || !Take(match->P2())) {
                    ADD_FAILURE() << "could not take " << match->P1().ToString() << " and " << match->P2().ToString();
                    return pairs;
                }
                ++pairs;
            }
            // The next board, a dialog or the next screen comes after the last pair's effect.
            driver.Advance(0.5F);
        }
        return pairs;
    }

    [[nodiscard]] Engine::GameObject* TileObject(const Model::Position& p)
    {
        auto* presenter = Engine::Scene::FindObjectOfType<UIGameplayUseCasePresenter>();
        return driver.Find(*presenter->GetBoard(), "Tile" + p.ToString());
    }
    [[nodiscard]] Engine::Vector2 CentreOf(const Model::Position& p)
    {
        const Engine::Rect r = TileObject(p)->Transform().WorldRect();
        return { r.x + r.width / 2.0F, r.y + r.height / 2.0F };
    }

    // Takes the tile at `p`: a tap where it shows, or the ring moved there by arrows and Enter.
    bool Take(const Model::Position& p)
    {
        DismissNotice();
        Engine::GameObject* tile = TileObject(p);
        if (tile == nullptr)
            return false;
        if (GetParam() == Hands::Taps)
            return Quillory::Testing::TapWhereVisible(driver, driver.Get("Canvas"), *tile);
        if (!FocusTile(p))
            return false;
        driver.PressKey(KeyCode::Return);
        return true;
    }

    // Arrows towards the tile as a player finds the way: from each tile the keys that lead
    // towards it first (the longer way first), a key tried from a tile not tried from there
    // again, and from a tile whose keys are all tried, back along keys already seen to the
    // nearest tile with one untried. False when every way the ring can go was tried and
    // the tile was not among them.
    bool FocusTile(const Model::Position& target)
    {
        auto* focus = Engine::Scene::FindObjectOfType<UIBoardKeyboardFocus>();
        constexpr std::array All { KeyCode::RightArrow, KeyCode::LeftArrow, KeyCode::UpArrow, KeyCode::DownArrow };
        // Where each key led from each tile.
        std::map<std::string, std::map<KeyCode, std::string>> seen;
        const auto untried = [&](const std::string& tile) { return seen[tile].size() < All.size(); };
        for (int presses = 0; presses < 400; ++presses) {
            const auto at = focus->FocusedPosition();
            if (!focus->IsShown() || !at) {
                driver.PressKey(KeyCode::RightArrow);
                continue;
            }
            if (*at == target)
                return true;
            const std::string here = at->ToString();
            std::optional<KeyCode> key;
            if (untried(here)) {
                const Engine::Vector2 d = CentreOf(target) - CentreOf(*at);
                const KeyCode across = d.x > 0.0F ? KeyCode::RightArrow : KeyCode::LeftArrow;
                const KeyCode along = d.y > 0.0F ? KeyCode::UpArrow : KeyCode::DownArrow;
                const KeyCode backAcross = d.x > 0.0F ? KeyCode::LeftArrow : KeyCode::RightArrow;
                const KeyCode backAlong = d.y > 0.0F ? KeyCode::DownArrow : KeyCode::UpArrow;
                const bool wide = std::fabs(d.x) >= std::fabs(d.y);
                const std::array<KeyCode, 4> keys = wide ? std::array { across, along, backAlong, backAcross }
                                                         : std::array { along, across, backAcross, backAlong };
                key = *std::find_if(keys.begin(), keys.end(), [&](KeyCode k) { return !seen[here].contains(k); });
            } else {
                key = FirstKeyTowardsUntried(seen, here, untried);
                if (!key)
                    return false;
            }
            driver.PressKey(*key);
            const auto next = focus->FocusedPosition();
            seen[here][*key] = next ? next->ToString() : here;
        }
        return false;
    }

    // The first key of the shortest way, along keys already seen, from `from` to a tile
    // with a key not tried yet; none when there is no such tile.
    template<typename Untried>
    static std::optional<KeyCode> FirstKeyTowardsUntried(
        std::map<std::string, std::map<KeyCode, std::string>>& seen, const std::string& from, const Untried& untried)
    {
        std::map<std::string, std::optional<KeyCode>> firstKey { { from, std::nullopt } };
        std::deque<std::string> queue { from };
        while (!queue.empty()) {
            const std::string tile = queue.front();
            queue.pop_front();
            if (tile != from && untried(tile))
                return firstKey.at(tile);
            for (const auto& [key, next] : seen[tile]) {
                if (firstKey.contains(next))
                    continue;
                firstKey.emplace(next, tile == from ? std::optional { key } : firstKey.at(tile));
                queue.push_back(next);
            }
        }
        return std::nullopt;
    }

    // Uses a button: a tap on it, or Tab until it has the focus and Enter.
    bool Press(Engine::GameObject& control)
    {
        if (GetParam() == Hands::Taps)
            return driver.Click(control);
        auto* navigator = Engine::Scene::FindObjectOfType<Engine::FocusNavigator>();
        for (int presses = 0; presses < 30; ++presses) {
            driver.PressKey(KeyCode::Tab);
            if (navigator->FocusedButton() != nullptr && &navigator->FocusedButton()->Object() == &control) {
                driver.PressKey(KeyCode::Return);
                return true;
            }
        }
        return false;
    }
    bool Press(const std::string& path) { return Press(driver.Get(path)); }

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

TEST_P(PlayTheGameTest, TheTutorialThenTheDaysFirstLevel)
{
    Launch();
    ASSERT_EQ(Current(), "Tutorial");
    // Three boards: 3, 6 and 9 pairs.
    EXPECT_EQ(ClearBoards([&] { return Current() == "MainMenu"; }), 18);

    // The first visit explains the menu; then the day's first level, dealt again from the
    // menu if the deal cannot be cleared.
    driver.Advance(0.5F);
    ASSERT_TRUE(Press("Canvas/MainMenu/Intro/IntroButton"));
    std::vector<std::string> screens { "screen.tutorial", "screen.mainMenu" };
    constexpr const char* Completed = "Canvas/Gameplay/GameplayBoard/GameCompletedDialog";
    bool cleared = false;
    for (int deal = 0; deal < 10 && !cleared; ++deal) {
        driver.Advance(0.5F);
        ASSERT_TRUE(Press("Canvas/MainMenu/SafeArea/Levels/Button1"));
        ASSERT_EQ(Current(), "Gameplay");
        screens.insert(screens.end(), { "screen.gameplay", "screen.mainMenu" });
        driver.Advance(0.5F);
        const std::size_t dealt = ShownBoard().size();
        ASSERT_GE(dealt, 16U);
        const auto pairs = ClearBoards([&] { return driver.Get(Completed).ActiveSelf(); });
        if (!pairs) {
            ASSERT_TRUE(Press("Canvas/Gameplay/GameplayBoard/Menu"));
            continue;
        }
        EXPECT_EQ(*pairs * 2, static_cast<int>(dealt));
        cleared = true;
    }
    ASSERT_TRUE(cleared);
    driver.Advance(0.5F);
    ASSERT_TRUE(Press(std::string(Completed) + "/PlayNextLevel"));
    ASSERT_TRUE(driver.WaitUntil([&] { return Current() == "MainMenu"; }, 2.0F));
    runner.RunFrames(1);

    EXPECT_EQ(platform.prefs.GetInt("level1", 0), 3);
    EXPECT_EQ(platform.prefs.GetInt("level2", 0), 0);
    EXPECT_EQ(ScreensReported(), screens);
}

INSTANTIATE_TEST_SUITE_P(ByTapsAndByKeys, PlayTheGameTest, ::testing::Values(Hands::Taps, Hands::Keys),
    [](const ::testing::TestParamInfo<Hands>& info) { return info.param == Hands::Taps ? "Taps" : "Keys"; });
