// The tutorial's fixed boards: their faces are the tile set's, and no order of legal
// matches can leave any of them blocked.

#include "model/Arrangement.h"
#include "model/TypeFactory.h"
#include "scenes/tutorial/MappingFactory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

using Korvanel::Games::Quillory::Model::Arrangement;
using Korvanel::Games::Quillory::Model::Match;
using Korvanel::Games::Quillory::Model::Position;
using Korvanel::Games::Quillory::Model::TileMapping;
using Korvanel::Games::Quillory::Model::TypeFactory;
using Korvanel::Games::Quillory::UseCases::Tutorial::Impl::MappingFactory;

namespace {

// `make` is a function rather than a finished mapping, so every test that loops over the boards
// builds its own copy.
struct Board {
    const char* name;
    std::function<TileMapping()> make;
    std::size_t tiles;
    // How many different orders of matches clear it: the boards are that tight.
    std::uint64_t orders;
};

const std::vector<Board>& Boards()
{
    // Tiles leave in pairs, so 6, 12 and 18 tiles mean 3, 6 and 9 matches. Six pairs free of each
    // other could go in 720 orders; ExtraLayers allows 2.
    static const std::vector<Board> boards {
        { "SameTiles", &MappingFactory::SameTiles, 6, 1 },
        { "ExtraLayers", &MappingFactory::ExtraLayers, 12, 2 },
        { "SlightlyHard", &MappingFactory::SlightlyHard, 18, 6 },
    };
    return boards;
}

// Plays every legal order of matches from `arrangement`. The future of a board depends
// only on which positions are left, so a set of positions already explored is not
// explored again; every reachable board is still looked at. Returns the number of
// distinct orders that reach the end, and records each blocked board it finds.
class Explorer {
public:
    explicit Explorer(const std::vector<Position>& order)
        : order(order)
    {
    }

    // Depth first: an empty board counts as one finished order, and any other board is the sum
    // over the boards one match further on. A board with a single pair left therefore returns 1,
    // and a dead end adds 0.
    std::uint64_t Orders(const Arrangement& arrangement)
    {
        const std::uint32_t key = Key(arrangement);
        if (const auto seen = memo.find(key); seen != memo.end())
            return seen->second;
        std::uint64_t orders = 0;
        if (arrangement.IsEmpty()) {
            orders = 1;
        } else {
            const auto& configuration = arrangement.CurrentConfiguration();
            std::vector<Position> free;
            // `order` lists the full starting board, so positions already matched away must be
            // skipped before asking about availability.
            for (const Position& p : order)
                if (arrangement.Mapping().contains(p) && configuration.IsAvailable(p))
                    free.push_back(p);
            // Starting `b` after `a` takes each pair once; counting (a, b) and (b, a) separately
            // would inflate the number of orders.
            for (std::size_t a = 0; a < free.size(); ++a)
                for (std::size_t b = a + 1; b < free.size(); ++b) {
                    const auto& face = (*arrangement.Mapping().find(free[a]))->Type();
                    if (!(face == (*arrangement.Mapping().find(free[b]))->Type()))
                        continue;
                    // The match is played on a copy, because the remaining pairs of this loop must
                    // start from the same board.
                    Arrangement next = arrangement;
                    next.Match(std::make_shared<Match>(free[a], free[b], face));
                    orders += Orders(next);
                }
            // Zero means that no free pair matches here, or that every match leads to a board that
            // itself returned zero. Deeper boards are recorded first.
            if (orders == 0)
                blocked.push_back(arrangement.Tiles().size());
        }
        // Zeros are stored too, so a dead end reached by several orders is recorded only once.
        memo.emplace(key, orders);
        return orders;
    }

    std::vector<std::size_t> blocked;

private:
    std::uint32_t Key(const Arrangement& arrangement) const
    {
        std::uint32_t key = 0;
        // Bit n stands for the nth position of `order`. Six tiles give 63; once the first and last
        // are gone, 30 is left. The 32-bit key limits a board to 32 positions, and the largest
        // here has 18.
        for (std::size_t n = 0; n < order.size(); ++n)
            if (arrangement.Mapping().contains(order[n]))
                key |= 1U << n;
        return key;
    }

    std::vector<Position> order;
    // Keys only have meaning for this explorer's `order`, so each board needs an explorer of its
    // own.
    std::unordered_map<std::uint32_t, std::uint64_t> memo;
};

} // namespace

TEST(TutorialBoardsTest, EveryFaceIsTheTileSetsFaceOfItsNameAndComesInOnePair)
{
    const auto all = TypeFactory::MakeAll();
    for (const Board& board : Boards()) {
        SCOPED_TRACE(board.name);
        const TileMapping mapping = board.make();
        ASSERT_EQ(mapping.size(), board.tiles);
        std::unordered_map<std::string, int> counts;
        for (const auto& entry : mapping) {
            const auto& type = entry.second->Type();
            ++counts[type.Name()];
            const auto face = std::find_if(all.begin(), all.end(), [&](const auto& t) { return t.Name() == type.Name(); });
            // Must stop the test here, since the next lines dereference `face`.
            ASSERT_NE(face, all.end()) << type.Name();
            EXPECT_EQ(face->GroupId(), type.GroupId()) << type.Name();
            EXPECT_EQ(face->SubtileId(), type.SubtileId()) << type.Name();
        }
        for (const auto& [name, count] : counts)
            EXPECT_EQ(count, 2) << name;
    }
}

TEST(TutorialBoardsTest, EachCallMakesNewPieces)
{
    const TileMapping first = MappingFactory::ExtraLayers();
    const TileMapping second = MappingFactory::ExtraLayers();
    // Compares the pointers to the pieces, not their faces: the same position must hold a
    // different object on each call.
    EXPECT_NE(first.begin()->second, second.begin()->second);
    EXPECT_EQ(first.begin()->first, second.begin()->first);
}

TEST(TutorialBoardsTest, BoardsKeepTheirListedOrderAndUpperTilesSitHalfATileIn)
{
    const TileMapping slightlyHard = MappingFactory::SlightlyHard();
    std::vector<Position> positions;
    for (const auto& [position, tile] : slightlyHard)
        positions.push_back(position);
    EXPECT_EQ(positions.front(), Position(0, 0, 0));
    EXPECT_EQ(positions[10], Position(1, 1, 1));
    EXPECT_EQ(positions.back(), Position(4, 1, 3));
    // Each upper piece lies half a tile in and covers the corners of those below it.
    const Arrangement arrangement(MappingFactory::SlightlyHard());
    EXPECT_FALSE(arrangement.CurrentConfiguration().IsVisible({ 4, 1, 2 }));
    EXPECT_FALSE(arrangement.CurrentConfiguration().IsVisible({ 3, 1, 1 }));
    EXPECT_FALSE(arrangement.CurrentConfiguration().IsVisible({ 2, 0, 0 }));
    EXPECT_FALSE(arrangement.CurrentConfiguration().IsVisible({ 4, 2, 0 }));
}

TEST(TutorialBoardsTest, SameTilesOpensFromTheEnds)
{
    const Arrangement arrangement(MappingFactory::SameTiles());
    // Face and position together show that the two free ends match each other, which makes the
    // first move the only one.
    std::vector<std::string> free;
    for (const auto& [position, tile] : arrangement.Mapping())
        if (arrangement.CurrentConfiguration().IsAvailable(position))
            free.push_back(tile->Type().Name() + " " + position.ToString());
    EXPECT_EQ(free, (std::vector<std::string> { "Dots 2 (0,0,0)", "Dots 2 (10,0,0)" }));
}

TEST(TutorialBoardsTest, EveryLegalOrderOfMatchesClearsEachBoard)
{
    for (const Board& board : Boards()) {
        SCOPED_TRACE(board.name);
        const Arrangement arrangement(board.make());
        ASSERT_FALSE(arrangement.IsBlocked());
        std::vector<Position> order;
        // Taken from the untouched board, so every tile has its bit in the explorer's key.
        for (const auto& [position, tile] : arrangement.Mapping())
            order.push_back(position);
        Explorer explorer(order);
        EXPECT_EQ(explorer.Orders(arrangement), board.orders);
        // The message is evaluated only when the check fails, so `front()` is never called on an
        // empty list.
        EXPECT_TRUE(explorer.blocked.empty()) << "a board with " << explorer.blocked.front() << " tiles left is blocked";
    }
}
