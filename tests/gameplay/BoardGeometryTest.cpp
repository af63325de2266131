// The board's layout arithmetic: the worked example to 0.01, the single-layer and
// not-zoomed cases, and the order the pictures are made in.

#include "gameplay/board/BoardGeometry.h"
#include "gameplay/board/TileFaceImage.h"
#include "support/BoardFixtures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Korvanel::Games::Quillory::UseCases::Gameplay::ScreenUI::Impl::BoardGeometry;
using namespace Korvanel::Games::Quillory::Model;
using Engine::Vector2;
using Quillory::Testing::BoardOf;

namespace {

constexpr Vector2 ClassicPerspective { 0.126F, 0.092F };
constexpr Vector2 ClassicOffset { 0.252F, 0.184F };

// A 1080 by 1920 surface, a first tile picture of 100 by 130 pixels, a template of scale 2.
const BoardGeometry::Surface Phone { { 1080.0F, 1920.0F }, { 100.0F, 130.0F }, { 2.0F, 2.0F } };

void ExpectNear(Vector2 actual, Vector2 expected, const std::string& what)
{
    EXPECT_NEAR(actual.x, expected.x, 0.01F) << what;
    EXPECT_NEAR(actual.y, expected.y, 0.01F) << what;
}

} // namespace

TEST(BoardGeometry, TheWorkedExample)
{
    const Arrangement a = BoardOf({ { Position(0, 0, 0), 0 }, { Position(2, 0, 0), 1 }, { Position(4, 2, 1), 2 },
        { Position(10, 6, 2), 3 } });
    const BoardGeometry::Properties bp = BoardGeometry::MakeProperties(a, 7, 4, true, ClassicOffset, Phone);
    EXPECT_NEAR(bp.MAX_WIDTH, 5.8F, 0.0001F);
    EXPECT_NEAR(bp.MAX_HEIGHT, 3.8F, 0.0001F);
    ExpectNear(BoardGeometry::MaxTileSize({ 5.9F, 3.9F }, Phone), { 91.525F, 118.983F }, "largest tile");
    ExpectNear(bp.CENTER, { -23.064F, -21.893F }, "CENTER");
    ExpectNear(bp.TILE_SIZE, { 87.616F, 113.370F }, "TILE_SIZE");
    EXPECT_EQ(bp.ARRANGEMENT, &a);
    EXPECT_EQ(bp.CONF_DATA, a.CurrentConfiguration().MakeData());

    const std::vector<std::pair<Position, Vector2>> placed {
        { Position(0, 0, 0), { -405.95F, -330.71F } },
        { Position(2, 0, 0), { -252.79F, -330.71F } },
        { Position(4, 2, 1), { -77.56F, -103.97F } },
        { Position(10, 6, 2), { 403.98F, 328.65F } },
    };
    for (const auto& [p, at] : placed)
        ExpectNear(BoardGeometry::TilePosition(p, bp, ClassicPerspective, ClassicOffset), at, p.ToString());
}

TEST(BoardGeometry, OneLayerAndLimitsInsteadOfTheExtent)
{
    // A single layer needs no room for offsets: the tile is the largest that fits, placed
    // by the grid alone.
    const Arrangement flat = BoardOf({ { Position(0, 0, 0), 0 }, { Position(2, 0, 0), 0 }, { Position(4, 2, 0), 1 } });
    const BoardGeometry::Properties bp = BoardGeometry::MakeProperties(flat, 7, 4, true, ClassicOffset, Phone);
    EXPECT_EQ(bp.CENTER, Vector2(0.0F, 0.0F));
    EXPECT_EQ(bp.TILE_SIZE, BoardGeometry::MaxTileSize({ bp.MAX_WIDTH + 0.1F, bp.MAX_HEIGHT + 0.1F }, Phone));
    const Vector2 step { bp.TILE_SIZE.x * (1.0F - ClassicPerspective.x), bp.TILE_SIZE.y * (1.0F - ClassicPerspective.y) };
    ExpectNear(BoardGeometry::TilePosition(Position(4, 2, 0), bp, ClassicPerspective, ClassicOffset)
            - BoardGeometry::TilePosition(Position(0, 0, 0), bp, ClassicPerspective, ClassicOffset),
        { step.x * 4.0F, step.y * 2.0F }, "grid steps");

    // Not zoomed, the limits decide the size, whatever the board's extent.
    const Arrangement wide = BoardOf({ { Position(0, 0, 0), 0 }, { Position(20, 0, 0), 0 } });
    const Arrangement narrow = BoardOf({ { Position(0, 0, 0), 0 }, { Position(2, 0, 0), 0 } });
    const Vector2 wideSize = BoardGeometry::MakeProperties(wide, 8, 3, false, ClassicOffset, Phone).TILE_SIZE;
    EXPECT_EQ(wideSize, BoardGeometry::MakeProperties(narrow, 8, 3, false, ClassicOffset, Phone).TILE_SIZE);
    EXPECT_EQ(wideSize, BoardGeometry::MaxTileSize({ 8.1F, 3.1F }, Phone));
    // Zoomed, the narrow board gets larger tiles.
    EXPECT_GT(BoardGeometry::MakeProperties(narrow, 8, 3, true, ClassicOffset, Phone).TILE_SIZE.x,
        BoardGeometry::MakeProperties(wide, 8, 3, true, ClassicOffset, Phone).TILE_SIZE.x);
    // A landscape surface limits the height: the width follows the picture's aspect ratio.
    const BoardGeometry::Surface landscape { { 1280.0F, 720.0F }, { 128.0F, 160.0F }, { 2.0F, 2.0F } };
    const Vector2 t = BoardGeometry::MaxTileSize({ 8.1F, 6.1F }, landscape);
    EXPECT_FLOAT_EQ(t.y, 720.0F / 6.1F / 2.0F);
    EXPECT_FLOAT_EQ(t.x / t.y, 128.0F / 160.0F);
}

TEST(BoardGeometry, PicturesAreMadeTopLayerFirstAndFarthestFromTheCornerFirst)
{
    // Two layers: the upper tile first, then the ground by distance from the corner.
    const Arrangement a = BoardOf({
        { Position(0, 0, 0), 0 },
        { Position(2, 0, 0), 0 },
        { Position(4, 0, 0), 1 },
        { Position(0, 2, 0), 1 },
        { Position(2, 0, 1), 2 },
    });
    std::vector<std::pair<Position, TilePtr>> order;
    const Configuration::Data d = a.CurrentConfiguration().MakeData();
    BoardGeometry::CreationOrder(a.Mapping(), d, ClassicPerspective, ClassicOffset, { 1080.0F, 1920.0F }, order);
    std::vector<std::string> made;
    for (const auto& entry : order)
        made.push_back(entry.first.ToString());
    // The corner lies far towards +i (scaled by the height) and less far towards +j.
    EXPECT_EQ(made, (std::vector<std::string> { "(2,0,1)", "(0,0,0)", "(0,2,0)", "(2,0,0)", "(4,0,0)" }));
    const Vector2 r = BoardGeometry::Corner(d, ClassicPerspective, ClassicOffset, { 1080.0F, 1920.0F });
    EXPECT_FLOAT_EQ(r.x, ((0.252F + 0.126F) * 1.0F + 4.0F) * 1920.0F);
    EXPECT_FLOAT_EQ(r.y, ((0.184F + 0.092F) * 1.0F + 2.0F) * 1080.0F);

    // Equal distances keep the mapping's order.
    const Arrangement twins = BoardOf({ { Position(0, 4, 0), 0 }, { Position(4, 0, 0), 0 } });
    const Configuration::Data td = twins.CurrentConfiguration().MakeData();
    BoardGeometry::CreationOrder(twins.Mapping(), td, { 0.0F, 0.0F }, { 0.0F, 0.0F }, { 1.0F, 1.0F }, order);
    ASSERT_EQ(order.size(), 2U);
    EXPECT_EQ(order[0].first, Position(0, 4, 0));
    EXPECT_EQ(order[1].first, Position(4, 0, 0));
}

TEST(BoardGeometry, ATilePictureTakesPressesWhereItsBodyIsDrawn)
{
    using Korvanel::Games::Quillory::UseCases::Gameplay::ScreenUI::Impl::TileFaceImage;
    TileFaceImage face;
    face.SetPerspective(ClassicPerspective);
    // A picture of 128 by 160 with its lower left corner at (-64, -80).
    const Engine::Rect rect { -64.0F, -80.0F, 128.0F, 160.0F };
    const auto at = [&](float u, float v) { return face.IsRaycastLocationValid({ rect.x + rect.width * u, rect.y + rect.height * v }, rect); };
    struct Case {
        float u, v;
        bool body;
        const char* what;
    };
    for (const Case& c : {
             Case { 0.5F, 0.5F, true, "the face" },
             Case { 0.99F, 0.99F, true, "the face's far corner" },
             Case { 0.05F, 0.5F, true, "the left side" },
             Case { 0.5F, 0.04F, true, "the bottom side" },
             Case { 0.01F, 0.02F, true, "the near corner" },
             Case { 0.03F, 0.97F, false, "above the left side" },
             Case { 0.97F, 0.03F, false, "right of the bottom side" },
             Case { 0.11F, 0.99F, false, "just above the left side's slope" },
             Case { 0.14F, 0.99F, true, "just right of it, on the face" },
         })
        EXPECT_EQ(at(c.u, c.v), c.body) << c.what;
    // Without sides the whole rectangle is the tile.
    face.SetPerspective({ 0.0F, 0.0F });
    EXPECT_TRUE(at(0.01F, 0.99F));
    EXPECT_TRUE(at(0.99F, 0.01F));
}
