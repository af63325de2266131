/*
 * Checks how a board is dealt, played, undone and searched for pairs. Boards come either from a
 * seeded shuffle of a layout or from BoardOf, which places chosen faces at chosen positions. The
 * tests then read the same board through its tile list, its position map and its configuration,
 * which must stay in step after each match and undo. Much rests on the order of the map: a fresh
 * deal lists its pairs one after the other, and undone tiles go to the end.
 */
#include "model/Arrangement.h"

#include "base/Exceptions.h"
#include "support/BoardFixtures.h"

#include <gtest/gtest.h>

#include <map>
#include <unordered_map>

using namespace Korvanel::Games::Quillory::Model;
using Quillory::Testing::BoardOf;
using Quillory::Testing::Pyramid144;
using Quillory::Testing::RandomLayout;

namespace {

// Each call of the factory starts a new generator from the same seed, so a board that asks again
// gets the same sequence again.
RandomFactory Seeded(std::uint64_t seed)
{
    return [seed] { return Base::Random(seed); };
}

// The constructor alone deals nothing here; Shuffle puts the tiles on the layout.
Arrangement Dealt(Configuration layout, std::uint64_t seed)
{
    Arrangement board(std::move(layout), Seeded(seed));
    board.Shuffle();
    return board;
}

// Counts tiles by group and subtile together, because a subtile number alone does not name a face.
std::map<std::pair<int, int>, int> FaceCounts(const Arrangement& board)
{
    std::map<std::pair<int, int>, int> counts;
    for (const auto& tile : board.Tiles())
        ++counts[{ tile->Type().GroupId(), tile->Type().SubtileId() }];
    return counts;
}

// Takes the dealt pairs in order: consecutive entries of the fresh map. False when a pair
// was not free or did not match when its turn came.
bool PlayDealtOrder(Arrangement& board)
{
    // Works on a copy because Match takes entries out of the board's map, which would upset a walk
    // over the map itself.
    std::vector<std::pair<Position, TilePtr>> order(board.Mapping().begin(), board.Mapping().end());
    // Steps by whole pairs. A leftover single tile would never be matched, and the final IsEmpty
    // would then report false.
    for (std::size_t x = 0; x + 1 < order.size(); x += 2) {
        const auto& [p1, t1] = order[x];
        const auto& [p2, t2] = order[x + 1];
        const Configuration& c = board.CurrentConfiguration();
        // Both tiles must be free at this moment, after the earlier pairs have gone, so the check
        // cannot be done once up front.
        if (!c.IsAvailable(p1) || !c.IsAvailable(p2) || !(t1->Type() == t2->Type()))
            return false;
        board.Match(std::make_shared<Match>(p1, p2, t1->Type()));
    }
    return board.IsEmpty();
}

} // namespace

// Tiles are two units wide, so these two touch, yet each has its outer side open. The pair shares
// a face but consists of two separate tile objects.
TEST(Arrangement, DealsTwoNeighboursAsOnePair)
{
    Configuration layout;
    layout.Add(Position(0, 0, 0));
    layout.Add(Position(2, 0, 0));
    Arrangement board = Dealt(layout, 3);
    ASSERT_EQ(board.Tiles().size(), 2U);
    EXPECT_EQ(board.Tiles()[0]->Type(), board.Tiles()[1]->Type());
    EXPECT_NE(board.Tiles()[0], board.Tiles()[1]);
    EXPECT_FALSE(board.IsBlocked());
    EXPECT_TRUE(board.WasDealtComplete());
}

TEST(Arrangement, StackedPairHasNoSecondFreeTileAndStartsBlocked)
{
    Configuration layout;
    layout.Add(Position(0, 0, 0));
    layout.Add(Position(0, 0, 1));
    Arrangement board = Dealt(layout, 5);
    // The upper tile is drawn first without a partner; the lower one completes the pair.
    ASSERT_EQ(board.Mapping().size(), 2U);
    // The tile on layer 1 covers the other, so it is the only free one at the start and comes
    // first in the map.
    EXPECT_EQ(board.Mapping().begin()->first, Position(0, 0, 1));
    EXPECT_FALSE(board.WasDealtComplete());
    EXPECT_EQ(board.Tiles()[0]->Type(), board.Tiles()[1]->Type());
    EXPECT_TRUE(board.IsBlocked());
}

// All 144 tiles must fall into whole pairs, so a face seen once or three times is an error, and so
// is one seen six times.
TEST(Arrangement, DealOf144GivesWholePairsOfAtMostTwoPairsPerFace)
{
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        Arrangement board = Dealt(Pyramid144(), seed);
        ASSERT_EQ(board.Tiles().size(), 144U);
        ASSERT_EQ(board.Mapping().size(), 144U);
        for (const auto& [face, count] : FaceCounts(board))
            EXPECT_TRUE(count == 2 || count == 4) << "seed " << seed << " face " << face.first << " on " << count;
        // The configuration is the layout as given.
        EXPECT_EQ(board.CurrentConfiguration().Positions(), Pyramid144().Positions());
    }
}

// In a complete deal each pair was free when it was drawn, so taking the pairs in the same order
// must empty the board.
TEST(Arrangement, DealtOrderClearsEveryCompletelyDealtBoard)
{
    int complete = 0;
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
        // The requested size runs from 4 tiles (seed 40: 2 * 2) to 82 (seed 39: 2 * 41).
        Configuration layout = RandomLayout(seed, 2 * static_cast<int>(seed % 40 + 2));
        // An odd layout would make Shuffle throw, so one position is dropped to keep the count
        // even.
        if (layout.Size() % 2 != 0)
            layout.Remove(layout.PositionList().back());
        Arrangement board = Dealt(layout, seed * 7919);
        ASSERT_EQ(static_cast<int>(board.Tiles().size()), layout.Size());
        for (const auto& [face, count] : FaceCounts(board))
            ASSERT_TRUE(count == 2 || count == 4) << "seed " << seed;
        // An incomplete deal holds a pair that was not free together, like the stacked pair above,
        // so its order need not be playable.
        if (!board.WasDealtComplete())
            continue;
        ++complete;
        EXPECT_TRUE(PlayDealtOrder(board)) << "seed " << seed;
    }
    // Without this floor the test could pass by skipping nearly every board. More than 200 of the
    // 300 must really be played.
    EXPECT_GT(complete, 200);
}

// Compares positions in map order and the faces on them. The tile objects belong to different
// boards, so their pointers are not compared.
TEST(Arrangement, SeededDealIsReproducible)
{
    const Arrangement a = Dealt(Pyramid144(), 42);
    const Arrangement b = Dealt(Pyramid144(), 42);
    auto ib = b.Mapping().begin();
    for (const auto& [p, tile] : a.Mapping()) {
        EXPECT_EQ(p, ib->first);
        EXPECT_EQ(tile->Type(), ib->second->Type());
        ++ib;
    }
}

TEST(Arrangement, RefusesLayoutsThatCannotBeDealtInPairs)
{
    Configuration odd;
    odd.Add(Position(0, 0, 0));
    EXPECT_THROW(Arrangement(odd).Shuffle(), Base::InvalidOperationException);
    Configuration tooMany = Pyramid144();
    // 144 + 26 = 170 is even, so this layout is refused for its size and not for an odd count.
    for (int i = 0; i < 26; ++i)
        tooMany.Add(Position(100 + 2 * i, 0, 0));
    EXPECT_THROW(Arrangement(tooMany).Shuffle(), Base::InvalidOperationException);
}

TEST(Arrangement, MatchThenUndoPutsNewPiecesAtTheEnd)
{
    // Two Red Dragons and two Dots 2 in a row of four.
    Arrangement board = BoardOf({ { { 0, 0, 0 }, 0 }, { { 2, 0, 0 }, 13 }, { { 4, 0, 0 }, 13 }, { { 6, 0, 0 }, 0 } });
    // Undo with nothing matched yet returns null instead of throwing.
    EXPECT_EQ(board.Undo(), nullptr);
    EXPECT_FALSE(board.IsUndoAvailable());

    const TilePtr before = *board.Mapping().find(Position(0, 0, 0));
    const auto match = std::make_shared<Match>(Position(0, 0, 0), Position(6, 0, 0), before->Type());
    board.Match(match);
    EXPECT_EQ(board.Tiles().size(), 2U);
    EXPECT_FALSE(board.Mapping().contains(Position(0, 0, 0)));
    EXPECT_FALSE(board.CurrentConfiguration().Contains(Position(6, 0, 0)));
    EXPECT_TRUE(board.IsUndoAvailable());

    // Undo hands back the very match object that was passed in, and with one match made there is
    // nothing left to undo.
    EXPECT_EQ(board.Undo(), match);
    EXPECT_FALSE(board.IsUndoAvailable());
    const TilePtr after = *board.Mapping().find(Position(0, 0, 0));
    // The restored tile is a new object with the old face, so a pointer kept from before the match
    // no longer names a tile on the board.
    EXPECT_NE(after, before);
    EXPECT_EQ(after->Type(), before->Type());
    // The two survivors keep their places and the restored positions follow in the order of the
    // match, P1 and then P2.
    EXPECT_EQ(board.CurrentConfiguration().Positions(),
        (std::vector<Position> { { 2, 0, 0 }, { 4, 0, 0 }, { 0, 0, 0 }, { 6, 0, 0 } }));
    ASSERT_EQ(board.Tiles().size(), 4U);
    EXPECT_EQ(board.Tiles()[2], after);
    EXPECT_EQ(std::prev(board.Mapping().end())->first, Position(6, 0, 0));
}

TEST(Arrangement, HintFindsAFreePairOrNone)
{
    // Free: both ends; the middle two are enclosed.
    Arrangement differ = BoardOf({ { { 0, 0, 0 }, 0 }, { { 2, 0, 0 }, 5 }, { { 4, 0, 0 }, 5 }, { { 6, 0, 0 }, 1 } });
    // The free ends show faces 0 and 1. The two 5s do match but are enclosed, so they must not be
    // offered.
    EXPECT_EQ(differ.Hint(), nullptr);

    // Several seeds are tried because the hint may name the pair in either order. The free tiles
    // 30 and 31 in the second row match nothing, so the two 7s are the only right answer.
    for (std::uint64_t seed = 1; seed <= 10; ++seed) {
        Arrangement one = BoardOf({ { { 0, 0, 0 }, 7 }, { { 2, 0, 0 }, 5 }, { { 4, 0, 0 }, 5 }, { { 6, 0, 0 }, 7 },
                                      { { 0, 4, 0 }, 30 }, { { 2, 4, 0 }, 31 } },
            seed);
        const MatchPtr hint = one.Hint();
        ASSERT_NE(hint, nullptr);
        const bool forward = hint->P1() == Position(0, 0, 0) && hint->P2() == Position(6, 0, 0);
        const bool backward = hint->P1() == Position(6, 0, 0) && hint->P2() == Position(0, 0, 0);
        EXPECT_TRUE(forward || backward) << hint->P1().ToString() << hint->P2().ToString();
        // The numbers given to BoardOf are indexes into MakeAll.
        EXPECT_EQ(hint->Type(), TypeFactory::MakeAll()[7]);
        EXPECT_NE(one.Hint(), hint); // a new match object every time
    }
}

// A board is blocked when no two free tiles share a face, which includes an empty board and a
// single tile. Distance and layer do not matter to a match. In the covered case the free tiles are
// 4 and 3, since the other 3 lies under the 4.
TEST(Arrangement, BlockedWhenNoTwoFreeTilesMatch)
{
    struct Case {
        const char* name;
        std::vector<std::pair<Position, int>> tiles;
        bool blocked;
    };
    const Case cases[] = {
        { "empty", {}, true },
        { "one free tile", { { { 0, 0, 0 }, 3 } }, true },
        { "free tiles all differ", { { { 0, 0, 0 }, 3 }, { { 0, 4, 0 }, 4 }, { { 0, 8, 0 }, 5 } }, true },
        { "two free tiles of one face far apart", { { { 0, 0, 0 }, 3 }, { { 0, 4, 0 }, 4 }, { { 40, 8, 3 }, 3 } }, false },
        { "spring and summer", { { { 0, 0, 0 }, 34 }, { { 0, 4, 0 }, 35 } }, true },
        { "the matching tile is covered", { { { 0, 0, 0 }, 3 }, { { 0, 0, 1 }, 4 }, { { 0, 4, 0 }, 3 } }, true },
    };
    for (const Case& c : cases)
        EXPECT_EQ(BoardOf(c.tiles).IsBlocked(), c.blocked) << c.name;
}
