#include "model/Solver.h"

#include "model/PerlinNoiseConfigurationGenerator.h"
#include "support/BoardFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <set>
#include <string>
#include <tuple>
#include <vector>

using namespace Korvanel::Games::Quillory::Model;
using Quillory::Testing::BoardOf;
using Quillory::Testing::RandomLayout;

namespace {

constexpr std::uint64_t Unlimited = std::numeric_limits<std::uint64_t>::max();

using Tiles = std::vector<std::pair<Position, int>>;
using PositionKey = std::vector<std::tuple<int, int, int>>;

const Type& FaceAt(const Arrangement& board, const Position& p) { return (*board.Mapping().find(p))->Type(); }

// Every pair of free tiles with one face, in configuration order.
std::vector<MatchPtr> FreePairs(const Arrangement& board)
{
    const std::vector<Position> available = board.CurrentConfiguration().AvailablePositions();
    std::vector<MatchPtr> pairs;
    for (std::size_t x = 0; x < available.size(); ++x) {
        for (std::size_t y = x + 1; y < available.size(); ++y) {
            if (FaceAt(board, available[x]) == FaceAt(board, available[y]))
                pairs.push_back(std::make_shared<Match>(available[x], available[y], FaceAt(board, available[x])));
        }
    }
    return pairs;
}

PositionKey KeyOf(const Arrangement& board)
{
    PositionKey key;
    for (const Position& p : board.CurrentConfiguration().PositionList())
        key.emplace_back(p.i, p.j, p.k);
    std::sort(key.begin(), key.end());
    return key;
}

// Tries every pair in every position, remembering the positions that failed.
bool BruteForceClearable(Arrangement& board, std::set<PositionKey>& failed)
{
    if (board.IsEmpty())
        return true;
    PositionKey key = KeyOf(board);
    if (failed.contains(key))
        return false;
    for (const MatchPtr& pair : FreePairs(board)) {
        board.Match(pair);
        const bool cleared = BruteForceClearable(board, failed);
        board.Undo();
        if (cleared)
            return true;
    }
    failed.insert(std::move(key));
    return false;
}

// Every order of pairs that clears the board, each as its pairs' positions.
void WinningOrders(Arrangement& board, std::vector<std::vector<Position>>& path, std::vector<std::vector<Position>>& found)
{
    if (board.IsEmpty()) {
        std::vector<Position> order;
        for (const auto& pair : path)
            order.insert(order.end(), pair.begin(), pair.end());
        found.push_back(order);
        return;
    }
    for (const MatchPtr& pair : FreePairs(board)) {
        board.Match(pair);
        path.push_back({ pair->P1(), pair->P2() });
        WinningOrders(board, path, found);
        path.pop_back();
        board.Undo();
    }
}

// Plays the order on a copy of the board; empty when it clears the board, else what went wrong.
std::string Replay(Arrangement board, const std::vector<MatchPtr>& order)
{
    for (std::size_t n = 0; n < order.size(); ++n) {
        const Match& m = *order[n];
        const Configuration& c = board.CurrentConfiguration();
        if (!c.Contains(m.P1()) || !c.Contains(m.P2()) || m.P1() == m.P2())
            return "pair " + std::to_string(n) + " is not on the board";
        if (!c.IsAvailable(m.P1()) || !c.IsAvailable(m.P2()))
            return "pair " + std::to_string(n) + " is not free";
        if (!(FaceAt(board, m.P1()) == m.Type()) || !(FaceAt(board, m.P2()) == m.Type()))
            return "pair " + std::to_string(n) + " does not match";
        board.Match(order[n]);
    }
    return board.IsEmpty() ? "" : std::to_string(board.Tiles().size()) + " tiles left";
}

SolverVerdict Solve(const Arrangement& board, std::vector<MatchPtr>* order = nullptr)
{
    Solver solver(board);
    const SolverVerdict verdict = solver.Step(Unlimited);
    EXPECT_TRUE(solver.IsFinished());
    if (order != nullptr)
        *order = solver.WinningOrder();
    return verdict;
}

Arrangement Dealt(const Configuration& layout, std::uint64_t seed)
{
    Arrangement board(layout, [seed] { return Base::Random(seed); });
    board.Shuffle();
    return board;
}

// A deal played `moves` pairs far by random choices among the free pairs (or until none).
Arrangement PlayedAtRandom(Arrangement board, std::uint64_t seed, int moves)
{
    Base::Random random(seed);
    for (int n = 0; n < moves; ++n) {
        const std::vector<MatchPtr> pairs = FreePairs(board);
        if (pairs.empty())
            break;
        board.Match(pairs[random.NextUInt32(static_cast<std::uint32_t>(pairs.size()))]);
    }
    return board;
}

// Boards as the game makes them, fresh and after random play: a random level's layout of
// 144 tiles and a tablet's third daily level (100 tiles).
std::vector<Arrangement> GameBoards()
{
    const PerlinNoiseConfigurationGenerator generator;
    const Configuration large = generator.Configuration(83682, 144, 11, 6);
    const Configuration medium = generator.Configuration(83682, 144, 7, 5);
    std::vector<Arrangement> boards;
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        const Arrangement fresh = Dealt(seed % 2 == 0 ? large : medium, seed);
        boards.push_back(fresh);
        for (const int moves : { 10, 20, 30 })
            boards.push_back(PlayedAtRandom(fresh, seed * 100 + static_cast<std::uint64_t>(moves), moves));
    }
    return boards;
}

// Faces by index in TypeFactory's list.
constexpr int RedDragon = 0;
constexpr int GreenDragon = 1;
constexpr int WhiteDragon = 2;
constexpr int SpringSeason = 34;
constexpr int SummerSeason = 35;

// Two towers of three, green-white-red and red-white-red from the bottom up, and a green
// and a red on the ground that, with the second tower's foot, hem the green in. The three
// free reds (the tops and the lone one) offer three pairs, but only the two tops work:
// the lone red with either top leaves the other top over a white whose partner lies
// under the red that is left.
const Tiles OnlyOneOrder = {
    { { 3, 4, 0 }, GreenDragon }, { { 3, 2, 0 }, GreenDragon }, { { 1, 3, 0 }, RedDragon },
    { { 5, 3, 0 }, RedDragon }, { { 3, 4, 1 }, WhiteDragon }, { { 5, 3, 1 }, WhiteDragon },
    { { 5, 3, 2 }, RedDragon }, { { 3, 4, 2 }, RedDragon },
};

// Two towers of two where each tile lies on the other's partner, and a free pair beside
// them that can be taken but leaves the board blocked.
const Tiles StackedWrongly = {
    { { 0, 0, 0 }, GreenDragon }, { { 0, 0, 1 }, RedDragon }, { { 4, 0, 0 }, RedDragon },
    { { 4, 0, 1 }, GreenDragon }, { { 8, 0, 0 }, WhiteDragon }, { { 12, 0, 0 }, WhiteDragon },
};

} // namespace

TEST(Solver, HandMadeBoardsHaveTheirKnownAnswers)
{
    struct Case {
        const char* name;
        Tiles tiles;
        SolverVerdict verdict;
    };
    const std::vector<Case> cases = {
        { "empty board", {}, SolverVerdict::Clearable },
        { "a pair side by side", { { { 0, 0, 0 }, RedDragon }, { { 2, 0, 0 }, RedDragon } }, SolverVerdict::Clearable },
        { "a pair stacked", { { { 0, 0, 0 }, RedDragon }, { { 0, 0, 1 }, RedDragon } }, SolverVerdict::CannotBeCleared },
        { "two pairs stacked wrongly", StackedWrongly, SolverVerdict::CannotBeCleared },
        // The top one must pair with a loose one, freeing the one under it for the other.
        { "one of four on another, two loose",
            { { { 0, 0, 1 }, RedDragon }, { { 0, 0, 0 }, RedDragon }, { { 4, 0, 0 }, RedDragon },
                { { 8, 0, 0 }, RedDragon } },
            SolverVerdict::Clearable },
        { "two pairs stacked rightly",
            { { { 0, 0, 0 }, GreenDragon }, { { 0, 0, 1 }, RedDragon }, { { 4, 0, 0 }, GreenDragon },
                { { 4, 0, 1 }, RedDragon }, { { 8, 0, 0 }, WhiteDragon }, { { 12, 0, 0 }, WhiteDragon } },
            SolverVerdict::Clearable },
        // Only the outer tiles of a row are free; the inner pair is freed by the outer.
        { "a row cleared from the ends",
            { { { 0, 0, 0 }, RedDragon }, { { 2, 0, 0 }, GreenDragon }, { { 4, 0, 0 }, GreenDragon },
                { { 6, 0, 0 }, RedDragon } },
            SolverVerdict::Clearable },
        { "a row with crossed pairs",
            { { { 0, 0, 0 }, RedDragon }, { { 2, 0, 0 }, GreenDragon }, { { 4, 0, 0 }, RedDragon },
                { { 6, 0, 0 }, GreenDragon } },
            SolverVerdict::CannotBeCleared },
        { "three of a face", { { { 0, 0, 0 }, RedDragon }, { { 4, 0, 0 }, RedDragon }, { { 8, 0, 0 }, RedDragon } },
            SolverVerdict::CannotBeCleared },
        { "seasons match only themselves",
            { { { 0, 0, 0 }, SpringSeason }, { { 4, 0, 0 }, SummerSeason }, { { 8, 0, 0 }, SpringSeason },
                { { 12, 0, 0 }, SummerSeason } },
            SolverVerdict::Clearable },
        { "a spring and a summer", { { { 0, 0, 0 }, SpringSeason }, { { 4, 0, 0 }, SummerSeason } },
            SolverVerdict::CannotBeCleared },
        { "one order only", OnlyOneOrder, SolverVerdict::Clearable },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Arrangement board = BoardOf(c.tiles);
        std::vector<MatchPtr> order;
        EXPECT_EQ(Solve(board, &order), c.verdict);
        if (c.verdict == SolverVerdict::Clearable) {
            EXPECT_EQ(Replay(board, order), "");
        } else {
            EXPECT_TRUE(order.empty());
        }
    }
    // The wrongly stacked board is not blocked yet: only the search sees that it is lost.
    EXPECT_FALSE(BoardOf(StackedWrongly).IsBlocked());
}

TEST(Solver, FindsTheOnlyWinningOrder)
{
    Arrangement board = BoardOf(OnlyOneOrder);
    ASSERT_EQ(FreePairs(board).size(), 3U);
    std::vector<std::vector<Position>> path;
    std::vector<std::vector<Position>> orders;
    WinningOrders(board, path, orders);
    ASSERT_EQ(orders.size(), 1U);

    std::vector<MatchPtr> order;
    ASSERT_EQ(Solve(board, &order), SolverVerdict::Clearable);
    std::vector<Position> found;
    for (const MatchPtr& m : order) {
        // Either tile of a pair may come first.
        std::vector<Position> pair { m->P1(), m->P2() };
        const auto expected = orders.front().begin() + static_cast<std::ptrdiff_t>(found.size());
        if (!(pair[0] == *expected))
            std::swap(pair[0], pair[1]);
        found.insert(found.end(), pair.begin(), pair.end());
    }
    EXPECT_EQ(found, orders.front());
}

TEST(Solver, AgreesWithBruteForceOnSmallBoards)
{
    int clearable = 0;
    int dead = 0;
    for (std::uint64_t seed = 0; seed < 1000; ++seed) {
        // 2 to 16 tiles, stacked up to five high on a patch of two to four tiles square, so
        // that tiles cover and block each other a lot. Faces go to random pairs: as in the
        // game, each face on at most four tiles, most of them on four; or mostly two; or
        // from so few faces that one may lie on six or eight.
        const int count = 2 + 2 * static_cast<int>(seed % 8);
        Configuration layout = RandomLayout(seed, count, 2 + static_cast<int>(seed / 8 % 3), 5);
        Base::Random random(seed, 5);
        std::vector<Position> positions = layout.Positions();
        if (positions.size() % 2 != 0)
            positions.pop_back();
        const auto pairs = static_cast<int>(positions.size() / 2);
        const std::uint64_t mode = seed / 24 % 3;
        const int pool = std::max(1, mode == 0 ? (pairs + 1) / 2 : mode == 1 ? pairs : pairs / 3);
        std::vector<int> uses(static_cast<std::size_t>(pool), 0);
        Tiles tiles;
        for (int n = 0; n < pairs; ++n) {
            int face = random.Next(0, pool);
            while (mode == 0 && uses[static_cast<std::size_t>(face)] == 2)
                face = (face + 1) % pool;
            ++uses[static_cast<std::size_t>(face)];
            tiles.emplace_back(positions[2 * static_cast<std::size_t>(n)], face);
            tiles.emplace_back(positions[2 * static_cast<std::size_t>(n) + 1], face);
        }
        Arrangement board = BoardOf(tiles);
        SCOPED_TRACE("seed " + std::to_string(seed));

        std::set<PositionKey> failed;
        const bool expected = BruteForceClearable(board, failed);
        std::vector<MatchPtr> order;
        const SolverVerdict verdict = Solve(board, &order);
        EXPECT_EQ(verdict, expected ? SolverVerdict::Clearable : SolverVerdict::CannotBeCleared);
        if (verdict == SolverVerdict::Clearable) {
            EXPECT_EQ(Replay(board, order), "");
        }
        (expected ? clearable : dead) += 1;
    }
    // Both answers must be well represented for the agreement to mean something.
    EXPECT_GT(clearable, 100) << dead;
    EXPECT_GT(dead, 80) << clearable;
}

TEST(Solver, ClearsGameBoardsInTheOrderItFound)
{
    int clearable = 0;
    for (const Arrangement& board : GameBoards()) {
        std::vector<MatchPtr> order;
        const SolverVerdict verdict = Solve(board, &order);
        ASSERT_NE(verdict, SolverVerdict::Unknown);
        if (verdict == SolverVerdict::Clearable) {
            ++clearable;
            EXPECT_EQ(Replay(board, order), "");
        }
        // A complete deal is always clearable: its dealt order clears it.
        if (board.WasDealtComplete() && !board.IsUndoAvailable()) {
            EXPECT_EQ(verdict, SolverVerdict::Clearable);
        }
    }
    EXPECT_GT(clearable, 0);
}

TEST(Solver, ABudgetGivesUnknownButNeverAWrongAnswer)
{
    for (const Arrangement& board : GameBoards()) {
        Solver whole(board);
        const SolverVerdict verdict = whole.Step(Unlimited);
        const std::vector<MatchPtr> order = whole.WinningOrder();

        for (const std::uint64_t budget : { 1, 2, 3, 5, 8, 13, 21, 34 }) {
            Solver limited(board);
            const SolverVerdict early = limited.Step(budget);
            EXPECT_LE(limited.Nodes(), budget);
            EXPECT_TRUE(early == SolverVerdict::Unknown || early == verdict);
            EXPECT_EQ(limited.IsFinished(), early != SolverVerdict::Unknown);
            if (early == SolverVerdict::Unknown) {
                EXPECT_TRUE(limited.WinningOrder().empty());
            }
        }

        // Resumed one position at a time, the search takes the very same path.
        Solver sliced(board);
        while (!sliced.IsFinished())
            sliced.Step(1);
        EXPECT_EQ(sliced.Verdict(), verdict);
        EXPECT_EQ(sliced.Nodes(), whole.Nodes());
        const std::vector<MatchPtr> slicedOrder = sliced.WinningOrder();
        ASSERT_EQ(slicedOrder.size(), order.size());
        for (std::size_t n = 0; n < order.size(); ++n) {
            EXPECT_EQ(slicedOrder[n]->P1(), order[n]->P1());
            EXPECT_EQ(slicedOrder[n]->P2(), order[n]->P2());
        }

        // A time limit only pauses: with none left the search stops after one slice,
        // and going on gives the same answer.
        Solver timed(board);
        const SolverVerdict paused = timed.StepFor(Unlimited, std::chrono::steady_clock::duration::zero());
        EXPECT_TRUE(paused == SolverVerdict::Unknown || paused == verdict);
        EXPECT_EQ(timed.Step(Unlimited), verdict);
        EXPECT_EQ(timed.Nodes(), whole.Nodes());
    }

    // A fresh 144-tile deal needs more than the first position.
    const Arrangement large = Dealt(PerlinNoiseConfigurationGenerator().Configuration(83682, 144, 11, 6), 2);
    ASSERT_EQ(large.Tiles().size(), 144U);
    Solver first(large);
    EXPECT_EQ(first.Step(1), SolverVerdict::Unknown);
    EXPECT_FALSE(first.IsFinished());
}

TEST(Solver, LeavesBoardsBeyondItsSizeUnknown)
{
    Tiles tiles;
    for (int n = 0; n < Solver::MaxTiles + 2; ++n)
        tiles.emplace_back(Position(2 * (n % 32), 2 * (n / 32), 0), n % 42);
    Solver solver(BoardOf(tiles));
    EXPECT_TRUE(solver.IsFinished());
    EXPECT_EQ(solver.Step(Unlimited), SolverVerdict::Unknown);
}
