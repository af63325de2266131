/*
 * Drives a solitaire session by taps on small hand-made boards and compares the events it raises,
 * in order, and the state it is left in. At finds the tile to tap, Select changes the selection or
 * takes a pair, and a Recorder logs what follows. Where a test calls Start, the Recorder is made
 * after it, so the log holds only what the later calls raise. The last test plays whole shuffled
 * boards by the session's own hints instead of fixed taps.
 */
#include "model/TanzorSolitaire.h"

#include "support/BoardFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace Korvanel::Games::Quillory::Model;
using Quillory::Testing::BoardOf;
using Quillory::Testing::Pyramid144;

namespace {

// Records the session's events by name, in order, with the pair where there is one.
class Recorder {
public:
    // The handlers keep a pointer to this recorder, and the recorder a reference to the game, so
    // it must stay at one address and not outlive the game. Declaring it after the game gives that
    // order of destruction.
    explicit Recorder(TanzorSolitaire& game)
        : game(game)
    {
        tokens.push_back(game.Selected().Subscribe(Plain("Selected")));
        tokens.push_back(game.Completed().Subscribe(Plain("Completed")));
        tokens.push_back(game.GameOver().Subscribe(Plain("GameOver")));
        pairTokens.push_back(game.Hinted().Subscribe(Pair("Hinted")));
        pairTokens.push_back(game.Matched().Subscribe(Pair("Matched")));
        pairTokens.push_back(game.Undone().Subscribe(Pair("Undone")));
    }

    std::vector<std::string> events;
    // Filled by the pair events only, so its indexes do not follow those of events: Selected,
    // Matched, Selected leaves one entry here. An entry is null when a hint is reset.
    std::vector<MatchPtr> matches;

private:
    Base::Event<>::Function Plain(std::string name)
    {
        // The name is captured by value because the parameter is gone by the time the event fires.
        return [this, name](const void* sender, const Base::EventArgs&) {
            EXPECT_EQ(sender, &game);
            events.push_back(name);
        };
    }
    Base::Event<MatchEventArgs>::Function Pair(std::string name)
    {
        return [this, name](const void* sender, const MatchEventArgs& e) {
            EXPECT_EQ(sender, &game);
            events.push_back(name);
            matches.push_back(e.Match);
        };
    }

    TanzorSolitaire& game;
    std::vector<Base::Subscription> tokens;
    std::vector<Base::Subscription> pairTokens;
};

using Events = std::vector<std::string>;

TilePtr At(TanzorSolitaire& game, Position p)
{
    // The place must still hold a tile, since the lookup's result is dereferenced at once; the two
    // places of a taken pair cannot be asked for until an undo.
    return *game.CurrentArrangement().Mapping().find(p);
}

} // namespace

TEST(TanzorSolitaire, TapsOnCoveredOrEnclosedTilesChangeNothing)
{
    // (2,0,0) is enclosed by both sides; (0,4,0) is covered from above.
    TanzorSolitaire game(BoardOf({ { { 0, 0, 0 }, 7 }, { { 2, 0, 0 }, 7 }, { { 4, 0, 0 }, 9 }, { { 0, 4, 0 }, 7 },
        { { 1, 5, 1 }, 9 } }));
    game.Start();
    Recorder rec(game);
    game.Select(At(game, { 2, 0, 0 }));
    game.Select(At(game, { 0, 4, 0 }));
    EXPECT_TRUE(rec.events.empty());
    EXPECT_EQ(game.CurrentSelection(), nullptr);

    game.Select(At(game, { 0, 0, 0 }));
    // This tile has the same face as the selected one, so only its being enclosed prevents a
    // match, and the selection stays where it was.
    game.Select(At(game, { 2, 0, 0 }));
    EXPECT_EQ(rec.events, Events { "Selected" });
    EXPECT_EQ(game.CurrentSelection(), At(game, { 0, 0, 0 }));
}

TEST(TanzorSolitaire, SelectionRules)
{
    // Free: (0,0,0) Bamboo 5, (0,4,0) Bamboo 5, (0,8,0) Dots 4.
    auto board = [] { return BoardOf({ { { 0, 0, 0 }, 7 }, { { 0, 4, 0 }, 7 }, { { 0, 8, 0 }, 15 }, { { 0, 12, 0 }, 15 } }); };
    {
        TanzorSolitaire game(board());
        Recorder rec(game);
        game.Select(At(game, { 0, 0, 0 }));
        // Selected reports any change of the selection, clearing included, so a listener has to
        // read CurrentSelection to learn which it was.
        game.Select(At(game, { 0, 0, 0 }));
        EXPECT_EQ(rec.events, (Events { "Selected", "Selected" })) << "a second tap deselects";
        EXPECT_EQ(game.CurrentSelection(), nullptr);
    }
    {
        TanzorSolitaire game(board());
        Recorder rec(game);
        game.Select(At(game, { 0, 0, 0 }));
        game.Select(At(game, { 0, 8, 0 }));
        // Moving the selection raises one event for the second tap, not one for the old tile and
        // another for the new.
        EXPECT_EQ(rec.events, (Events { "Selected", "Selected" })) << "a different face moves the selection";
        EXPECT_EQ(game.CurrentSelection(), At(game, { 0, 8, 0 }));
        EXPECT_EQ(game.CurrentArrangement().Tiles().size(), 4U);
    }
    {
        TanzorSolitaire game(board());
        game.Start();
        Recorder rec(game);
        // Tapped against the order of the board's list, which shows that P1 is the tile tapped
        // first and P2 the one that completed the pair.
        game.Select(At(game, { 0, 4, 0 }));
        game.Select(At(game, { 0, 0, 0 }));
        EXPECT_EQ(rec.events, (Events { "Selected", "Matched", "Selected" }));
        ASSERT_EQ(rec.matches.size(), 1U);
        EXPECT_EQ(rec.matches[0]->P1(), Position(0, 4, 0));
        EXPECT_EQ(rec.matches[0]->P2(), Position(0, 0, 0));
        EXPECT_EQ(game.CurrentSelection(), nullptr);
        EXPECT_EQ(game.CurrentArrangement().Tiles().size(), 2U);
    }
}

TEST(TanzorSolitaire, LastPairCompletesAStartedGame)
{
    auto board = [] { return BoardOf({ { { 0, 0, 0 }, 7 }, { { 0, 4, 0 }, 7 } }); };
    TanzorSolitaire game(board());
    game.Start();
    Recorder rec(game);
    game.Select(At(game, { 0, 0, 0 }));
    game.Select(At(game, { 0, 4, 0 }));
    // The outcome comes between Matched and the Selected that reports the cleared selection, so a
    // Completed handler runs before that last event.
    EXPECT_EQ(rec.events, (Events { "Selected", "Matched", "Completed", "Selected" }));
    EXPECT_TRUE(game.IsCompleted());
    EXPECT_TRUE(game.IsOver()); // an empty board counts as blocked
    EXPECT_FALSE(game.IsHintAvailable());
    // The arrangement still holds the move, but the session refuses to undo it once the game is
    // completed.
    EXPECT_FALSE(game.IsUndoAvailable());
    EXPECT_TRUE(game.CurrentArrangement().IsUndoAvailable());

    // Before Start the same match raises neither outcome.
    TanzorSolitaire unstarted(board());
    Recorder quiet(unstarted);
    unstarted.Select(At(unstarted, { 0, 0, 0 }));
    unstarted.Select(At(unstarted, { 0, 4, 0 }));
    EXPECT_EQ(quiet.events, (Events { "Selected", "Matched", "Selected" }));
    // The board is just as empty here, so completion depends on the game having been started and
    // not on the tiles alone.
    EXPECT_FALSE(unstarted.IsCompleted());
    EXPECT_TRUE(unstarted.IsUndoAvailable());
}

TEST(TanzorSolitaire, GameOverThenUndoPlaysOn)
{
    // After the Bamboo pair only a Dots 4 and a Dots 5 are free.
    TanzorSolitaire game(BoardOf({ { { 0, 0, 0 }, 7 }, { { 0, 4, 0 }, 7 }, { { 0, 8, 0 }, 15 }, { { 0, 12, 0 }, 16 } }));
    game.Start();
    EXPECT_FALSE(game.IsOver());
    Recorder rec(game);
    game.Select(At(game, { 0, 0, 0 }));
    game.Select(At(game, { 0, 4, 0 }));
    EXPECT_EQ(rec.events, (Events { "Selected", "Matched", "GameOver", "Selected" }));
    EXPECT_TRUE(game.IsOver());
    EXPECT_TRUE(game.IsUndoAvailable());

    // Only the names are cleared; matches keeps the earlier pair at index 0, which is why the
    // undone pair is read from the back.
    rec.events.clear();
    game.Select(At(game, { 0, 8, 0 }));
    game.Undo();
    // The first Selected is the tap on the Dots 4, which is still accepted after the game is over.
    // The second comes from Undo, which drops that selection before it reports the pair it put
    // back.
    EXPECT_EQ(rec.events, (Events { "Selected", "Selected", "Undone" }));
    EXPECT_EQ(rec.matches.back()->P1(), Position(0, 0, 0));
    EXPECT_FALSE(game.IsOver());
    EXPECT_EQ(game.CurrentSelection(), nullptr);
    EXPECT_NE(At(game, { 0, 0, 0 }), nullptr);
}

TEST(TanzorSolitaire, HintsAreNewObjectsEveryTime)
{
    TanzorSolitaire game(BoardOf({ { { 0, 0, 0 }, 7 }, { { 0, 4, 0 }, 7 } }));
    game.Start();
    Recorder rec(game);
    // With no hint to clear, a reset raises nothing; the later reset, with a hint present, raises
    // Hinted with a null match.
    game.ResetHint();
    EXPECT_TRUE(rec.events.empty());
    game.Hint();
    game.Hint();
    EXPECT_EQ(rec.events, (Events { "Hinted", "Hinted" }));
    ASSERT_NE(rec.matches[0], nullptr);
    // The board has a single pair, so both hints name the same tiles and the comparison is of the
    // objects, not of their positions.
    EXPECT_NE(rec.matches[0], rec.matches[1]);
    EXPECT_EQ(game.CurrentHint(), rec.matches[1]);
    game.ResetHint();
    EXPECT_EQ(rec.events.back(), "Hinted");
    EXPECT_EQ(rec.matches.back(), nullptr);
    EXPECT_EQ(game.CurrentHint(), nullptr);
}

TEST(TanzorSolitaire, UndoWithNothingToUndoKeepsTheSelection)
{
    TanzorSolitaire game(BoardOf({ { { 0, 0, 0 }, 7 }, { { 0, 4, 0 }, 7 } }));
    Recorder rec(game);
    game.Select(At(game, { 0, 0, 0 }));
    game.Undo();
    // Undo clears the selection only when there is a move to take back; here it raises no second
    // Selected.
    EXPECT_EQ(rec.events, Events { "Selected" });
    EXPECT_EQ(game.CurrentSelection(), At(game, { 0, 0, 0 }));
}

TEST(TanzorSolitaire, HintPlayedGamesEndInCompletionOrGameOverExactlyOnce)
{
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
        // The generator is built from the seed, so a failing game can be dealt again from the seed
        // in its message.
        Arrangement board(Pyramid144(), [seed] { return Base::Random(seed); });
        board.Shuffle();
        TanzorSolitaire game(std::move(board));
        game.Start();
        Recorder rec(game);
        int moves = 0;
        // A board of 144 tiles is empty after 72 pairs, so the limit of 100 matters only if moves
        // stop removing tiles and the loop would not end.
        while (!game.IsOver() && moves < 100) {
            game.Hint();
            // Held in its own pointer so that P2 can still be read after the first Select,
            // whatever that does to the current hint.
            const MatchPtr hint = game.CurrentHint();
            ASSERT_NE(hint, nullptr);
            game.Select(At(game, hint->P1()));
            game.Select(At(game, hint->P2()));
            ++moves;
        }
        const auto ends = std::count(rec.events.begin(), rec.events.end(), "Completed")
            + std::count(rec.events.begin(), rec.events.end(), "GameOver");
        EXPECT_EQ(ends, 1) << "seed " << seed;
        EXPECT_EQ(rec.events.back(), "Selected");
        // The final Selected follows the outcome, so the outcome is the last entry but one: in
        // Selected, Matched, GameOver, Selected it is index 2 of 4.
        EXPECT_EQ(game.IsCompleted(), rec.events[rec.events.size() - 2] == "Completed");
    }
}
