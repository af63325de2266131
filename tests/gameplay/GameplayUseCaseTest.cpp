// The gameplay use case against a recording board presenter: the order of the presenter
// calls, the use case's own events and the analytics of a game, its two ends with and
// without the notices, and what a continuation does once its screen has gone.

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/headless/TestDriver.h"
#include "engine/platform/AnalyticsSink.h"
#include "engine/ui/Canvas.h"
#include "gameplay/gameplay/GameplayUseCase.h"
#include "gameplay/gameplay/IGameplayUseCaseOutputPort.h"
#include "gameplay/themes/ThemeAnalytics.h"
#include "gameplay/themes/ThemeGateway.h"
#include "layouts/notifications/NoticeLayout.h"
#include "model/PerlinNoiseConfigurationGenerator.h"
#include "gameplay/context/QuilloryContext.h"
#include "gameplay/notifications/UINotificationCenterAlertPresenter.h"
#include "support/BoardFixtures.h"
#include "support/EventRecorder.h"
#include "support/PlayLines.h"
#include "support/ScopedPlatform.h"
#include "support/StaticReset.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using namespace Korvanel::Games::Quillory::UseCases::Gameplay;
using Korvanel::Games::Quillory::Context::QuilloryContext;
using Korvanel::Games::Quillory::Layouts::NoticeLayout;
using Korvanel::Games::Quillory::UseCases::NotificationCenter::Impl::UINotificationCenterAlertPresenter;
using Quillory::Testing::BoardOf;
using namespace Korvanel::Games::Quillory::Model;
using Impl::GameplayUseCase;
using Korvanel::Games::Quillory::UseCases::Gameplay::ScreenUI::Impl::ThemeFactory;
using Korvanel::Games::Quillory::UseCases::Gameplay::ScreenUI::Impl::ThemeGateway;

namespace {

// A null tile reads as "none", so a cleared selection shows in the record as "SetSelection(none)"
// and not as a crash.
std::string Describe(const TilePtr& t) { return t == nullptr ? "none" : t->Type().Name(); }

// Writes every presenter call into the shared record and lets the test press its buttons
// and run the dialogs' continuations.
class RecordingBoard final : public API::IGameplayUseCaseOutputPort {
public:
    // Only a reference is kept, so the recorder has to outlive the board. The fixture ensures that
    // by declaring its record before the board.
    explicit RecordingBoard(Support::EventRecorder& record)
        : record(record)
    {
    }

    // These two stay out of the record, so the expected sequences hold no entry for them, whether
    // the game calls them or not.
    void RegisterForEvents() override { }
    void UnregisterForEvents() override { }
    void Draw(const Arrangement& a, int w, int h, bool zoomed) override
    {
        // The address is kept, not a copy. Tap looks its tile up here later, so a tap after a
        // match or an undo finds the pieces that lie there at that moment. The arrangement must
        // therefore still be alive when a tile is tapped, and a tap before the first Draw would
        // dereference null.
        drawn = &a;
        record.Record("Draw(" + std::to_string(a.Mapping().size()) + " tiles, " + std::to_string(w) + "x"
            + std::to_string(h) + (zoomed ? ", zoomed)" : ")"));
    }
    void SetSelection(const TilePtr& t) override { record.Record("SetSelection(" + Describe(t) + ")"); }
    void SetHint(const MatchPtr& h) override { record.Record(h == nullptr ? "SetHint(none)" : "SetHint"); }
    void SetUndoAvailable(bool v) override { record.Record(std::string("SetUndoAvailable(") + (v ? "true" : "false") + ")"); }
    void SetCompleted() override { record.Record("SetCompleted"); }
    void HandleUndo(const MatchPtr& m, const TilePtr& t1, const TilePtr& t2) override
    {
        record.Record("HandleUndo(" + m->P1().ToString() + " " + Describe(t1) + ", " + m->P2().ToString() + " "
            + Describe(t2) + ")");
        // The text entry holds only the tile names, which are alike for a pair. The pointers are
        // kept as well, so a test can check which pieces were handed over.
        undone = { t1, t2 };
    }
    void HandleMatch(const MatchPtr& m) override
    {
        record.Record("HandleMatch(" + m->P1().ToString() + " " + m->P2().ToString() + ")");
    }
    void HandleMainMenuButtonClicked() override { record.Record("HandleMainMenuButtonClicked"); }
    void ShowGameOver(std::function<void()> again, std::function<void()> another) override
    {
        record.Record("ShowGameOver");
        // The continuations are stored and not run, so the game stays at its dialog until the test
        // picks an answer. A later dialog replaces them.
        playAgain = std::move(again);
        playAnotherLevel = std::move(another);
    }
    void ShowGameCompleted(std::function<void()> next) override
    {
        record.Record("ShowGameCompleted");
        playNextLevel = std::move(next);
    }
    Base::Event<Base::EventArgs>& MenuButtonClicked() override { return menu; }
    Base::Event<Base::EventArgs>& UndoButtonClicked() override { return undo; }
    Base::Event<API::TileButtonClickedEventArgs>& TileButtonClicked() override { return tile; }

    // The player's presses.
    void Tap(const Position& p) { tile.Raise(this, API::TileButtonClickedEventArgs(*drawn->Mapping().find(p))); }
    void PressUndo() { undo.Raise(this, Base::EventArgs::Empty); }
    // The caller's own argument object is passed on by reference, which lets a test compare
    // addresses at the far end.
    void PressMenu(const Base::EventArgs& e) { menu.Raise(this, e); }

    const Arrangement* drawn = nullptr;
    std::function<void()> playAgain;
    std::function<void()> playAnotherLevel;
    std::function<void()> playNextLevel;
    std::pair<TilePtr, TilePtr> undone;

private:
    Support::EventRecorder& record;
    Base::Event<Base::EventArgs> menu;
    Base::Event<Base::EventArgs> undo;
    Base::Event<API::TileButtonClickedEventArgs> tile;
};

// Analytics events, into the same record as the presenter calls.
class RecordingSink final : public Engine::IAnalyticsSink {
public:
    explicit RecordingSink(Support::EventRecorder& record)
        : record(record)
    {
    }
    // Builds one line from the event name and its parameters in the order they are iterated, for
    // example "analytics gameCompleted id=3". Sharing the record with the presenter calls is what
    // lets a test check where an analytics event falls between them.
    void LogCustomEvent(std::string_view name, const Engine::AnalyticsParameters& parameters) override
    {
        std::string entry = "analytics " + std::string(name);
        // Expects text values: a parameter holding another type makes std::get throw, so the test
        // fails instead of recording a wrong entry.
        for (const auto& [key, value] : parameters)
            entry += " " + key + "=" + std::get<std::string>(value);
        record.Record(entry);
    }

private:
    Support::EventRecorder& record;
};

// Faces 0 ("Red Dragon") and 1 ("Green Dragon"), 2 and 3 by their places in the tile set.
constexpr int Red = 0;
constexpr int Green = 1;
constexpr int White = 2;

// One pair side by side.
Arrangement OnePair() { return BoardOf({ { Position(0, 0, 0), Red }, { Position(2, 0, 0), Red } }); }

// Taking the front pair leaves two rows ends that differ: a game over.
Arrangement DeadEnd()
{
    // Once the Red pair is gone, the row at y = 2 reads Green, White, Green, White at x = 0, 2, 4,
    // 6. Only the ends at 0 and 6 are free, and they are Green and White. Their partners at 4 and
    // 2 are each held between two neighbours, so no pair can be taken.
    return BoardOf({ { Position(0, 0, 0), Red }, { Position(2, 0, 0), Red }, { Position(0, 2, 0), Green },
        { Position(2, 2, 0), White }, { Position(4, 2, 0), Green }, { Position(6, 2, 0), White } });
}

// Sends presenter calls, game events and analytics into a single record, so one list of entries
// shows their order across all three sources.
class GameplayUseCaseTest : public ::testing::Test {
protected:
    GameplayUseCaseTest()
    {
        // The game mode and the theme live in static state. Both are reset before and after each
        // test, so that a choice made in one, such as mode Three or the Christmas theme, can't
        // change the ids another expects.
        Quillory::Testing::StaticReset::QuilloryContext();
        Quillory::Testing::StaticReset::ThemeGateway();
        previousSink = Engine::AnalyticsSink::SetCurrent(&sink);
        QuilloryContext::Prepare();
    }
    ~GameplayUseCaseTest() override
    {
        // The current sink is global while this one is a member that dies right after this body,
        // so the earlier sink must be put back here.
        Engine::AnalyticsSink::SetCurrent(previousSink);
        Quillory::Testing::StaticReset::QuilloryContext();
        Quillory::Testing::StaticReset::ThemeGateway();
    }

    // Starts a game without an alert presenter, so the end dialogs come within the winning or
    // losing tap itself and no frames need to run. Listening begins before Start, so events raised
    // by starting would be recorded too.
    std::unique_ptr<GameplayUseCase> Play(Arrangement a)
    {
        auto useCase = std::make_unique<GameplayUseCase>(std::move(a), 8, 3, board);
        Listen(*useCase);
        useCase->RegisterForEvents();
        useCase->Start(false);
        return useCase;
    }
    void Listen(GameplayUseCase& useCase)
    {
        record.Listen(useCase.Completing(), "Completing");
        record.Listen(useCase.Completed(), "Completed");
        record.Listen(useCase.Overing(), "Overing");
        // The player's option is written into the entry, so the two ways out of a game over can be
        // told apart as "GameOver(PlayAgain)" and "GameOver(PlayAnotherLevel)".
        record.Listen<API::GameOverEventArgs>(useCase.GameOver(), "GameOver", [](const API::GameOverEventArgs& e) {
            return e.Option == API::GameOverEventArgs::Options::PlayAgain ? "PlayAgain" : "PlayAnotherLevel";
        });
        record.Listen(useCase.Matched(), "Matched");
        record.Listen(useCase.Selected(), "Selected");
        record.Listen(useCase.MainMenuButtonClicked(), "MainMenuButtonClicked");
    }

    // Looks for a whole entry anywhere in the record: "ShowGameOver" does not match
    // "GameOver(PlayAgain)". It says nothing about order, so tests that care about order compare
    // the full list.
    [[nodiscard]] bool Recorded(const std::string& entry) const
    {
        return std::find(record.Entries().begin(), record.Entries().end(), entry) != record.Entries().end();
    }

    // Declared first because the sink and the board hold references to it. Members are destroyed
    // in reverse order, so it also goes last.
    Support::EventRecorder record;
    Engine::Testing::ScopedPlatform platform;
    RecordingSink sink { record };
    Engine::IAnalyticsSink* previousSink = nullptr;
    RecordingBoard board { record };
};

using Entries = std::vector<std::string>;

} // namespace

TEST_F(GameplayUseCaseTest, AWinningClickRunsTheCompletedFlowInOrderAndCompletesOnlyWhenTheDialogIsLeft)
{
    // The mode has to be set before the game ends, as it supplies the "id=3" expected below. Tests
    // that leave it alone get "id=1".
    QuilloryContext::SetCurrentGameMode(QuilloryContext::GameMode::Three);
    auto game = Play(OnePair());
    EXPECT_EQ(record.Entries(), (Entries { "SetUndoAvailable(false)", "Draw(2 tiles, 8x3)" }));
    EXPECT_TRUE(game->Tanzor().IsStarted());

    record.Clear();
    board.Tap(Position(0, 0, 0));
    board.Tap(Position(2, 0, 0));
    // The dialog is asked for inside the second tap, before the selection is cleared. "Completed"
    // is missing on purpose: it may come only once the dialog has been answered. Undo stays
    // unavailable although a match was just made, because the board is now empty.
    EXPECT_EQ(record.Entries(),
        (Entries { "SetSelection(Red Dragon)", "Selected", "HandleMatch((0,0,0) (2,0,0))", "SetUndoAvailable(false)",
            "Matched", "Completing", "analytics gameCompleted id=3", "ShowGameCompleted", "SetSelection(none)",
            "Selected" }));
    // An entry has either no sender or the game itself, so an event passed on with some inner
    // object as its sender would fail here.
    for (const void* sender : record.Senders())
        EXPECT_TRUE(sender == nullptr || sender == game.get());

    record.Clear();
    board.playNextLevel();
    EXPECT_EQ(record.Entries(), (Entries { "SetCompleted", "Completed" }));
}

TEST_F(GameplayUseCaseTest, AClearedBoardReportsItsThemeOnlyForPlayersWhoChoseOne)
{
    // Before any choice: "gameCompleted" alone.
    auto game = Play(OnePair());
    board.Tap(Position(0, 0, 0));
    record.Clear();
    board.Tap(Position(2, 0, 0));
    EXPECT_FALSE(Recorded("analytics themeUsed id=Christmas"));
    EXPECT_TRUE(Recorded("analytics gameCompleted id=1"));
    // Both games listen to the same board. Without this the first would still hear the taps meant
    // for the second, since the assignment below destroys it only after Play has started the new
    // one.
    game->UnregisterForEvents();

    // The stored flag marks the player as having chosen a theme. It is set together with the
    // theme, and "themeUsed" is then expected right after "gameCompleted".
    platform.prefs.SetInt(Korvanel::Games::Quillory::ThemeAnalytics::WasThemeSelectedKey, 1);
    ThemeGateway::SetCurrentTheme(ThemeFactory::Themes::Christmas);
    game = Play(OnePair());
    board.Tap(Position(0, 0, 0));
    record.Clear();
    board.Tap(Position(2, 0, 0));
    EXPECT_EQ(record.Entries(),
        (Entries { "HandleMatch((0,0,0) (2,0,0))", "SetUndoAvailable(false)", "Matched", "Completing",
            "analytics gameCompleted id=1", "analytics themeUsed id=Christmas", "ShowGameCompleted",
            "SetSelection(none)", "Selected" }));
}

TEST_F(GameplayUseCaseTest, AGameOverWaitsForThePlayersOptionAndPassesItOn)
{
    for (const auto option : { API::GameOverEventArgs::Options::PlayAgain, API::GameOverEventArgs::Options::PlayAnotherLevel }) {
        record.Clear();
        auto game = Play(DeadEnd());
        board.Tap(Position(0, 0, 0));
        board.Tap(Position(2, 0, 0));
        // Four tiles are left, so undo becomes available here, unlike after a win. As there, the
        // dialog is the last step before the selection is cleared, and no "GameOver" is raised
        // yet.
        EXPECT_EQ(record.Entries(),
            (Entries { "SetUndoAvailable(false)", "Draw(6 tiles, 8x3)", "SetSelection(Red Dragon)", "Selected",
                "HandleMatch((0,0,0) (2,0,0))", "SetUndoAvailable(true)", "Matched", "Overing",
                "analytics gameOver id=1", "ShowGameOver", "SetSelection(none)", "Selected" }));

        record.Clear();
        if (option == API::GameOverEventArgs::Options::PlayAgain) {
            board.playAgain();
            EXPECT_EQ(record.Entries(), (Entries { "SetCompleted", "GameOver(PlayAgain)" }));
        } else {
            board.playAnotherLevel();
            EXPECT_EQ(record.Entries(), (Entries { "SetCompleted", "GameOver(PlayAnotherLevel)" }));
        }
        game->UnregisterForEvents();
    }
}

TEST_F(GameplayUseCaseTest, UndoHintsSelectionAndTheMenuReachTheBoard)
{
    auto game = Play(DeadEnd());
    record.Clear();

    // Nothing to undo on a fresh board; a second tap on the selected tile clears it.
    board.PressUndo();
    board.Tap(Position(0, 0, 0));
    board.Tap(Position(0, 0, 0));
    // A covered-in tile is ignored.
    board.Tap(Position(2, 2, 0));
    // All four entries come from the two taps on the same tile. The undo press and the tap on
    // (2,2,0), which lies between tiles at x = 0 and x = 4, add nothing.
    EXPECT_EQ(record.Entries(), (Entries { "SetSelection(Red Dragon)", "Selected", "SetSelection(none)", "Selected" }));

    record.Clear();
    // Tapped right tile first, so that the undo entry shows the pair in the order it was tapped,
    // (2,0,0) before (0,0,0), and not sorted by position.
    board.Tap(Position(2, 0, 0));
    board.Tap(Position(0, 0, 0));
    record.Clear();
    board.PressUndo();
    EXPECT_EQ(record.Entries(),
        (Entries { "HandleUndo((2,0,0) Red Dragon, (0,0,0) Red Dragon)", "SetUndoAvailable(false)" }));
    // The pictures are made for the new pieces the undo laid down.
    EXPECT_EQ(board.undone.first, *game->Tanzor().CurrentArrangement().Mapping().find(Position(2, 0, 0)));
    EXPECT_EQ(board.undone.second, *game->Tanzor().CurrentArrangement().Mapping().find(Position(0, 0, 0)));

    record.Clear();
    // The hint is set and reset on the model directly, so both entries show that the game passes
    // the model's changes on to the board.
    game->Tanzor().Hint();
    game->Tanzor().ResetHint();
    struct MenuArgs : Base::EventArgs { };
    const MenuArgs args;
    const Base::EventArgs* received = nullptr;
    (void)game->MainMenuButtonClicked().Subscribe([&](const void*, const Base::EventArgs& e) { received = &e; });
    board.PressMenu(args);
    EXPECT_EQ(record.Entries(), (Entries { "SetHint", "SetHint(none)", "HandleMainMenuButtonClicked", "MainMenuButtonClicked" }));
    // Compares addresses: the very object given to the board's event must arrive, not a copy or a
    // fresh empty one.
    EXPECT_EQ(received, &args);

    // Unsubscribed, the presses reach nothing.
    game->UnregisterForEvents();
    record.Clear();
    board.Tap(Position(0, 0, 0));
    board.PressUndo();
    board.PressMenu(args);
    EXPECT_TRUE(record.Entries().empty());
}

TEST_F(GameplayUseCaseTest, ALevelIsGeneratedFromItsDataAndDealt)
{
    // The same four numbers go to the game and, below, straight to the generator, so the expected
    // layout is computed and not written down. Only positions are compared, not which tile lies on
    // each.
    const API::Data data(123, 64, 7, 4);
    GameplayUseCase game(data, nullptr, board);
    game.Start(true);
    const Arrangement& a = game.Tanzor().CurrentArrangement();
    const Configuration layout = PerlinNoiseConfigurationGenerator().Configuration(123, 64, 7, 4);
    // An equal count alone could hide a shifted layout, and the position check alone could miss
    // extra tiles. Together they pin the dealt board to the generated one.
    EXPECT_EQ(a.Mapping().size(), static_cast<std::size_t>(layout.Size()));
    for (const Position& p : layout.PositionList())
        EXPECT_TRUE(a.Mapping().contains(p)) << p.ToString();
    EXPECT_EQ(record.Entries().back(), "Draw(" + std::to_string(layout.Size()) + " tiles, 7x4, zoomed)");
}

namespace {

// The same with the alerts in their real template on a headless screen, and small generated
// levels.
class GameplayUseCaseNoticesTest : public GameplayUseCaseTest {
protected:
    // The template is instantiated under a canvas in the runner's world, so the alerts belong to
    // that world and the fixture only points at them. One frame runs before any test uses them.
    GameplayUseCaseNoticesTest()
    {
        Engine::GameObject& surface = runner.GetWorld().CreateObject("Canvas");
        surface.AddComponent<Engine::Canvas>().SetReferenceResolution({ 1280.0F, 720.0F });
        alerts = Engine::Scene::Instantiate(NoticeLayout::AlertTemplate(), surface)
                     .GetComponent<UINotificationCenterAlertPresenter>();
        runner.RunFrames(1);
    }

    // A generated level whose deal satisfies `fits`, started.
    std::unique_ptr<GameplayUseCase> Level(const std::function<bool(const Arrangement&)>& fits)
    {
        // Seeds are tried from 1 to 199 and the first fitting deal wins, so a test gets the same
        // level on each run. A rejected game is dropped before it is listened to, registered or
        // started, and so leaves no trace in the record.
        for (int seed = 1; seed < 200; ++seed) {
            auto useCase = std::make_unique<GameplayUseCase>(API::Data(seed, 24, 5, 3), alerts, board);
            if (!fits(useCase->Tanzor().CurrentArrangement()))
                continue;
            Listen(*useCase);
            useCase->RegisterForEvents();
            useCase->Start(true);
            return useCase;
        }
        // This marks the test as failed but does not stop it, so callers still receive null and
        // have to check before using the game.
        ADD_FAILURE() << "no level fits";
        return nullptr;
    }
    std::unique_ptr<GameplayUseCase> DeadEndLevel(std::vector<Quillory::Testing::PairMove>& line)
    {
        // The line is written only when a dead end is found, which is also when the level is
        // accepted, so it always belongs to the game returned.
        return Level([&line](const Arrangement& a) {
            auto found = Quillory::Testing::FindDeadEnd(a);
            if (found)
                line = *found;
            return found.has_value();
        });
    }
    // Taps each pair in order. The moves must come from the level now on the board and be playable
    // in this sequence, as each may depend on tiles freed by the ones before it.
    void TapAll(const std::vector<Quillory::Testing::PairMove>& moves)
    {
        for (const auto& [p1, p2] : moves) {
            board.Tap(p1);
            board.Tap(p2);
        }
    }
    // As a member of the derived fixture it is built after the base's platform, record and board,
    // and destroyed before them.
    Engine::HeadlessRunner runner;
    UINotificationCenterAlertPresenter* alerts = nullptr;
};

} // namespace

TEST_F(GameplayUseCaseNoticesTest, TheCompletedDialogFollowsTheOhYeahNotice)
{
    auto game = Level([](const Arrangement& a) { return a.WasDealtComplete(); });
    TapAll(Quillory::Testing::DealtOrder(game->Tanzor().CurrentArrangement()));
    EXPECT_TRUE(Recorded("Completing"));
    EXPECT_TRUE(Recorded("analytics gameCompleted id=1"));
    // With an alert presenter the dialog no longer comes inside the last tap. It waits for the
    // notice, while "Completing" and the analytics have already gone out.
    EXPECT_FALSE(Recorded("ShowGameCompleted"));
    ASSERT_TRUE(alerts->CurrentNotification().has_value());
    EXPECT_EQ(alerts->CurrentNotification()->Title, "Oh Yeah!");
    EXPECT_EQ(alerts->CurrentNotification()->Message, "All tiles matched.");
    EXPECT_EQ(alerts->CurrentNotification()->DelayInSeconds, 0.0F);
    EXPECT_EQ(alerts->CurrentNotification()->DurationInSeconds, 2.0F);
    EXPECT_FALSE(alerts->CurrentNotification()->DismissButtonTitle.has_value());

    // The notice stays 2 s, and its animations take some time on top. At 2.2 s it has not
    // finished, and by 2.6 s it has and the dialog is up.
    runner.RunFor(2.2F);
    EXPECT_FALSE(Recorded("ShowGameCompleted"));
    runner.RunFor(0.4F);
    EXPECT_TRUE(Recorded("ShowGameCompleted"));
    EXPECT_FALSE(Recorded("Completed"));
}

TEST_F(GameplayUseCaseNoticesTest, TheGameOverDialogFollowsTheOhNoNoticeWhileTheGameIsStillOver)
{
    std::vector<Quillory::Testing::PairMove> line;
    auto game = DeadEndLevel(line);
    ASSERT_NE(game, nullptr);
    TapAll(line);
    EXPECT_TRUE(Recorded("Overing"));
    EXPECT_TRUE(Recorded("analytics gameOver id=1"));
    ASSERT_TRUE(alerts->CurrentNotification().has_value());
    EXPECT_EQ(alerts->CurrentNotification()->Title, "Oh No!");
    EXPECT_EQ(alerts->CurrentNotification()->Message, "No more moves.");
    EXPECT_EQ(alerts->CurrentNotification()->DelayInSeconds, 1.0F);
    EXPECT_EQ(alerts->CurrentNotification()->DurationInSeconds, 2.0F);
    // A delay of 1 s and a stay of 2 s make 3 s before animations, so the dialog is still missing
    // at 3.2 s and there by 3.6 s.
    runner.RunFor(3.2F);
    EXPECT_FALSE(Recorded("ShowGameOver"));
    runner.RunFor(0.4F);
    EXPECT_TRUE(Recorded("ShowGameOver"));

    // Taking the last move back while the notice is up goes on playing, without the dialog.
    record.Clear();
    game->UnregisterForEvents();
    game = DeadEndLevel(line);
    TapAll(line);
    board.PressUndo();
    EXPECT_FALSE(game->Tanzor().IsOver());
    // Longer than the 3.6 s within which the dialog appeared above, so the notice has run out. Its
    // continuation finds the game no longer over and shows nothing.
    runner.RunFor(4.0F);
    EXPECT_FALSE(Recorded("ShowGameOver"));
}

TEST_F(GameplayUseCaseNoticesTest, ANoticeOutlivingItsGameLeavesItAlone)
{
    std::vector<Quillory::Testing::PairMove> line;
    auto game = DeadEndLevel(line);
    ASSERT_NE(game, nullptr);
    TapAll(line);
    game->UnregisterForEvents();
    // The game is destroyed while its notice is still waiting, so the continuation later runs
    // without a game behind it. The record is cleared afterwards, which leaves only what happens
    // from then on.
    game.reset();
    record.Clear();
    runner.RunFor(4.0F);
    // The notice must have come and gone by itself. Otherwise the empty record would prove nothing
    // about its continuation.
    EXPECT_FALSE(alerts->IsShowing());
    EXPECT_TRUE(record.Entries().empty());
}
