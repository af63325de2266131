// The board played with the keyboard alone: the arrows among the free tiles, Enter and
// Space as taps, the focus moving on after a match, the mouse hiding it, Ctrl+Z, and Tab
// into the game-over dialog while the arrows stay off the covered board.

#include "BoardScene.h"

#include "engine/core/Input.h"
#include "gameplay/board/UIBoardKeyboardFocus.h"
#include "support/BoardFixtures.h"
#include "support/EventRecorder.h"

#include <gtest/gtest.h>

#include <string>

using namespace Quillory::Testing;
using namespace Korvanel::Games::Quillory::Model;
using Engine::KeyCode;
using Korvanel::Games::Quillory::UseCases::Gameplay::API::GameOverEventArgs;
using Korvanel::Games::Quillory::UseCases::Gameplay::ScreenUI::Impl::UIBoardKeyboardFocus;

namespace {

// Three rows of tiles two tiles apart, all free but the middle of the bottom row:
//
//     A . B . C
//     D . E . F
//     G h I
//
// A and B match, G and I match; no other two do.
// Rows further forward (greater j) show higher up.
const Position A(0, 4, 0), B(4, 4, 0), C(8, 4, 0), D(0, 2, 0), E(4, 2, 0), F(8, 2, 0), G(0, 0, 0), H(2, 0, 0),
    I(4, 0, 0);

struct KeyboardBoard : BoardScene {
    UIBoardKeyboardFocus* focus = nullptr;

    KeyboardBoard()
    {
        Start(std::make_unique<GameplayUseCase>(BoardOf({ { A, 0 }, { B, 0 }, { C, 1 }, { D, 2 }, { E, 3 }, { F, 4 },
                                                            { G, 5 }, { H, 6 }, { I, 5 } }),
                  5, 3, *presenter),
            false);
        focus = screen->GetComponent<UIBoardKeyboardFocus>();
    }

    [[nodiscard]] std::string Focused() const
    {
        const auto p = focus->FocusedPosition();
        return p ? p->ToString() : "-";
    }
    std::string Press(KeyCode key)
    {
        driver.PressKey(key);
        return Focused();
    }
    [[nodiscard]] bool RingShown() const { return Get("KeyboardFocus/TileFocusRing").ActiveInHierarchy(); }
};

TEST(BoardKeyboard, ArrowsGoToTheNearestFreeTileThatWayAndTheMouseHidesTheRing)
{
    KeyboardBoard board;
    EXPECT_EQ(board.Focused(), "-");
    EXPECT_FALSE(board.RingShown());
    // The first arrow shows the focus on the free tile nearest the board's middle.
    EXPECT_EQ(board.Press(KeyCode::RightArrow), E.ToString());
    EXPECT_TRUE(board.RingShown());
    const struct {
        KeyCode key;
        Position to;
    } steps[] = {
        { KeyCode::UpArrow, B },
        { KeyCode::LeftArrow, A },
        // Nothing further that way: it stays.
        { KeyCode::LeftArrow, A },
        { KeyCode::RightArrow, B },
        { KeyCode::RightArrow, C },
        { KeyCode::DownArrow, F },
        { KeyCode::LeftArrow, E },
        { KeyCode::LeftArrow, D },
        { KeyCode::DownArrow, G },
        // Past the blocked tile h, both ways.
        { KeyCode::RightArrow, I },
        { KeyCode::LeftArrow, G },
    };
    for (const auto& step : steps)
        EXPECT_EQ(board.Press(step.key), step.to.ToString());

    // The ring lies on the focused picture.
    const Engine::Rect ring = board.Get("KeyboardFocus/TileFocusRing").Transform().WorldRect();
    const Engine::Rect tile = board.presenter->TileAt(G)->Object().Transform().WorldRect();
    EXPECT_NEAR(ring.x + ring.width * 0.5F, tile.x + tile.width * 0.5F, 0.5F);
    EXPECT_NEAR(ring.y + ring.height * 0.5F, tile.y + tile.height * 0.5F, 0.5F);

    // A click hides it (and taps nothing by the keys); the next arrow shows it where it was.
    EXPECT_FALSE(board.driver.ClickAt({ 2.0F, 2.0F }));
    EXPECT_EQ(board.Focused(), "-");
    EXPECT_FALSE(board.RingShown());
    EXPECT_EQ(board.Press(KeyCode::Return), "-");
    EXPECT_EQ(board.presenter->CurrentSelection(), nullptr);
    EXPECT_EQ(board.Press(KeyCode::UpArrow), G.ToString());
}

TEST(BoardKeyboard, EnterAndSpaceTapTheFocusedTileWhichMovesOnAfterAMatchAndCtrlZUndoes)
{
    KeyboardBoard board;
    board.Press(KeyCode::RightArrow);
    board.Press(KeyCode::UpArrow);
    board.Press(KeyCode::Return);
    EXPECT_EQ(board.presenter->CurrentSelection(), board.presenter->TileAt(B)->Tile());
    board.Press(KeyCode::LeftArrow);
    // The pair leaves; the focus goes to the free tile nearest to A's place, below it.
    EXPECT_EQ(board.Press(KeyCode::Space), D.ToString());
    EXPECT_EQ(board.presenter->TileAt(A), nullptr);
    EXPECT_EQ(board.presenter->TileAt(B), nullptr);

    // Z alone is no undo; Ctrl+Z is, as the undo control.
    board.Press(KeyCode::Z);
    EXPECT_EQ(board.presenter->TileAt(A), nullptr);
    board.driver.PressKey(KeyCode::Z, { KeyCode::Control });
    EXPECT_NE(board.presenter->TileAt(A), nullptr);
    EXPECT_NE(board.presenter->TileAt(B), nullptr);
    EXPECT_EQ(board.Focused(), D.ToString());
}

TEST(BoardKeyboard, TabTakesTheFocusIntoTheGameOverDialogWhileTheArrowsLeaveTheCoveredBoard)
{
    KeyboardBoard board;
    Support::EventRecorder events;
    events.Listen(board.game->GameOver(), "GameOver",
        std::function<std::string(const GameOverEventArgs&)>(
            [](const GameOverEventArgs& e) { return std::to_string(static_cast<int>(e.Option)); }));
    board.Press(KeyCode::RightArrow);
    board.Press(KeyCode::UpArrow);
    board.Press(KeyCode::Return);
    board.Press(KeyCode::LeftArrow);
    board.Press(KeyCode::Return);
    board.Press(KeyCode::DownArrow);
    ASSERT_EQ(board.Focused(), G.ToString());
    board.Press(KeyCode::Return);
    board.Press(KeyCode::RightArrow);
    ASSERT_EQ(board.Focused(), I.ToString());
    board.Press(KeyCode::Return);
    // No pair is left: the dialog comes over the board.
    ASSERT_TRUE(board.driver.WaitUntil([&] { return board.Shown("GameOverDialog"); }, 1.0F));
    board.driver.Advance(0.3F);
    const std::string left = board.Focused();
    EXPECT_NE(left, "-");
    EXPECT_EQ(board.Press(KeyCode::UpArrow), left);

    board.Press(KeyCode::Tab);
    EXPECT_FALSE(board.RingShown());
    ASSERT_NE(board.navigator->FocusedButton(), nullptr);
    EXPECT_EQ(board.navigator->FocusedButton()->Object().Name(), "PlayAgain");
    board.Press(KeyCode::Tab);
    EXPECT_EQ(board.navigator->FocusedButton()->Object().Name(), "PlayAnotherLevel");
    // Only the dialog's two buttons: the controls behind the overlay are out of reach.
    board.Press(KeyCode::Tab);
    EXPECT_EQ(board.navigator->FocusedButton()->Object().Name(), "PlayAgain");
    board.Press(KeyCode::Return);
    EXPECT_EQ(events.Entries(), (std::vector<std::string> { "GameOver(0)" }));
}

} // namespace
