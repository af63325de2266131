/*
 * Checks the geometry rules of a tile layout: which tiles are visible and free, where a tile may
 * be placed, and how the list of positions behaves. A tile covers two units in each direction, so
 * neighbours may be shifted by half a tile. The rules look up surrounding positions through a
 * membership index, while the list keeps order and duplicates. Index and list must agree after
 * each Add and Remove, even for positions very far apart.
 */
#include "model/Configuration.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Korvanel::Games::Quillory::Model;

namespace {
// Builds a layout whose list has the order given here, duplicates included.
Configuration Of(std::vector<Position> positions)
{
    return Configuration(std::move(positions));
}
} // namespace

// A tile is hidden by one exactly a layer up that is less than two units away in both directions.
// It is free when it is visible and not blocked on both sides, where a side neighbour stands two
// units away and may be shifted by one forward or backward.
TEST(Configuration, FreeTileRule)
{
    struct Case {
        const char* name;
        std::vector<Position> others;
        Position p;
        bool visible, available;
    };
    // The table asks about (4,4,0) without putting it on the board, so the rule must also work for
    // a position that is not present.
    const Position p(4, 4, 0);
    const Case cases[] = {
        { "alone", {}, p, true, true },
        { "blocked left-forward and right-backward", { { 2, 5, 0 }, { 6, 3, 0 } }, p, true, false },
        { "only the left side blocked", { { 2, 5, 0 } }, p, true, true },
        { "only the right side blocked", { { 6, 3, 0 } }, p, true, true },
        { "middle of a row of three", { { 2, 4, 0 }, { 6, 4, 0 } }, p, true, false },
        { "end of a row of three", { { 6, 4, 0 }, { 8, 4, 0 } }, p, true, true },
        { "forward and backward neighbours never block", { { 4, 6, 0 }, { 4, 2, 0 }, { 2, 4, 0 } }, p, true, true },
        { "half-overlapping same-layer tiles are not looked at", { { 3, 4, 0 }, { 5, 4, 0 } }, p, true, true },
        { "covered at +1,-1 one layer up", { { 5, 3, 1 } }, p, false, false },
        { "covered right on top", { { 4, 4, 1 } }, p, false, false },
        { "covered two layers up only", { { 4, 4, 2 } }, p, true, true },
        { "neighbours one layer up but off the footprint", { { 6, 4, 1 }, { 4, 6, 1 } }, p, true, true },
    };
    for (const Case& c : cases) {
        const Configuration conf = Of(c.others);
        EXPECT_EQ(conf.IsVisible(c.p), c.visible) << c.name;
        EXPECT_EQ(conf.IsAvailable(c.p), c.available) << c.name;
    }

    // Here the tile itself is on the board. With both sides taken it is stuck, and removing the
    // left neighbour alone must free it, so the answer has to follow the change.
    Configuration conf = Of({ { 2, 5, 0 }, { 6, 3, 0 }, p });
    EXPECT_FALSE(conf.IsAvailable(p));
    conf.Remove(Position(2, 5, 0));
    EXPECT_TRUE(conf.IsAvailable(p));
}

// A new tile may not overlap another on its layer, though the very same position does not count as
// an overlap. Above layer 0 both halves need support: for (2,2,1), tiles at 1 and 3 carry one half
// each, and the tile at 1 alone is not enough. Layer 0 and those below it need none.
TEST(Configuration, PlacementRule)
{
    struct Case {
        const char* name;
        std::vector<Position> board;
        Position p;
        bool placeable;
    };
    const Case cases[] = {
        { "ground layer on an empty board", {}, { 0, 0, 0 }, true },
        { "carried left and right", { { 1, 2, 0 }, { 3, 2, 0 } }, { 2, 2, 1 }, true },
        { "only half carried", { { 1, 2, 0 } }, { 2, 2, 1 }, false },
        { "carried forward and backward", { { 2, 1, 0 }, { 2, 3, 0 } }, { 2, 2, 1 }, true },
        { "carried from right below", { { 2, 2, 0 } }, { 2, 2, 1 }, true },
        { "nothing below", {}, { 2, 2, 1 }, false },
        { "already present, nothing overlapping", { { 2, 2, 0 } }, { 2, 2, 0 }, true },
        { "side neighbour two units away", { { 4, 2, 0 } }, { 2, 2, 0 }, true },
        { "overlaps one unit right", { { 3, 2, 0 } }, { 2, 2, 0 }, false },
        { "overlaps diagonally", { { 1, 1, 0 } }, { 2, 2, 0 }, false },
        { "negative layers count as carried", {}, { 0, 0, -1 }, true },
    };
    for (const Case& c : cases)
        EXPECT_EQ(Of(c.board).IsPlaceable(c.p), c.placeable) << c.name;
}

TEST(Configuration, ListKeepsOrderAndDuplicatesAndMeasures)
{
    Configuration conf;
    conf.Add(Position(1, 0, 0));
    conf.Add(Position(21, 4, 0));
    conf.Add(Position(11, 2, 2));
    conf.Add(Position(1, 0, 0));
    EXPECT_EQ(conf.Size(), 4);

    // The data holds the lowest and highest coordinates and then half of each extent, not the
    // centre: (21 - 1) / 2 = 10, (4 - 0) / 2 = 2 and (2 - 0) / 2 = 1.
    const Configuration::Data data = conf.MakeData();
    EXPECT_EQ(data, Configuration::Data(1, 0, 0, 21, 4, 2, { 10.0F, 2.0F, 1.0F }));

    // Remove takes the first equal entry only; the duplicate keeps the position present.
    conf.Remove(Position(1, 0, 0));
    EXPECT_TRUE(conf.Contains(Position(1, 0, 0)));
    EXPECT_EQ(conf.Positions(), (std::vector<Position> { { 21, 4, 0 }, { 11, 2, 2 }, { 1, 0, 0 } }));
    conf.Remove(Position(1, 0, 0));
    EXPECT_FALSE(conf.Contains(Position(1, 0, 0)));
    // Removing a position that is not there changes nothing and does not throw.
    conf.Remove(Position(99, 99, 99));
    EXPECT_EQ(conf.Size(), 2);

    std::vector<Position> copy = conf.Positions();
    copy.clear();
    EXPECT_EQ(conf.Size(), 2);
}

TEST(Configuration, MembershipHoldsForPositionsFarApart)
{
    // The index is a grid over the positions' box; far-away positions must not make it
    // huge or be lost.
    Configuration conf;
    // The first coordinates lie 4,000,000,000 apart, more than a signed 32-bit number holds, so a
    // width computed in that type would overflow.
    const std::vector<Position> spread { { 0, 0, 0 }, { -2000000000, 5, 1 }, { 2000000000, -7, 0 }, { 3, 2000000000, 9 },
        { 40, 40, 6 }, { -40, -40, -3 } };
    for (const auto& p : spread)
        conf.Add(p);
    for (const auto& p : spread)
        EXPECT_TRUE(conf.Contains(p)) << p.ToString();
    // Near misses must stay absent. The second of them differs from a stored position only in its
    // layer.
    EXPECT_FALSE(conf.Contains(Position(1, 0, 0)));
    EXPECT_FALSE(conf.Contains(Position(-2000000000, 5, 0)));
    for (const auto& p : spread)
        conf.Remove(p);
    for (const auto& p : spread)
        EXPECT_FALSE(conf.Contains(p)) << p.ToString();

    // (0,0,3624) is too far for the grid around (0,0,0) when it is added, but (0,0,3623)
    // then grows the grid over it: it must still be found there.
    Configuration tower;
    // The order of these three matters: the far tile has to be added before the one that makes the
    // grid reach it.
    for (const Position p : { Position(0, 0, 0), Position(0, 0, 3624), Position(0, 0, 3623) })
        tower.Add(p);
    EXPECT_TRUE(tower.Contains(Position(0, 0, 3624)));
    // The tile at 3624 covers the one at 3623, so the free-tile rule must find it too, not just
    // Contains. Once it is removed the lower tile is free.
    EXPECT_FALSE(tower.IsAvailable(Position(0, 0, 3623)));
    tower.Remove(Position(0, 0, 3624));
    EXPECT_FALSE(tower.Contains(Position(0, 0, 3624)));
    EXPECT_TRUE(tower.IsAvailable(Position(0, 0, 3623)));
}

// (2,0,0) drops out because (2,0,1) lies on it, and it also stands between two neighbours. The
// others keep their order in the list, not an order by coordinates.
TEST(Configuration, AvailablePositionsFollowListOrder)
{
    const auto available = Of({ { 0, 0, 0 }, { 2, 0, 0 }, { 4, 0, 0 }, { 2, 0, 1 } }).AvailablePositions();
    EXPECT_EQ(available, (std::vector<Position> { { 0, 0, 0 }, { 4, 0, 0 }, { 2, 0, 1 } }));
}
