/*
 * Checks shape coverage, painting and tile face naming against numbers that can be worked out by
 * hand. The raster tests build a Path, turn it into a Mask of a given size, and compare single
 * pixels as well as the sum that Total takes over the mask, so coverage in the wrong place and
 * coverage of the wrong amount both show. The tile face tests walk the type list in its own order.
 * The tests share no state and can run in any order.
 */
#include "tools/assets/Canvas.h"
#include "tools/assets/Mask.h"
#include "tools/assets/Path.h"
#include "tools/assets/TileFace.h"

#include "model/TypeFactory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numbers>
#include <set>
#include <string>
#include <vector>

namespace Korvanel::Games::Quillory::Tools::Assets {
namespace {

// A pixel holds its covered share from 0 to 1, so the sum is the covered area in pixels.
double Total(const Mask& m)
{
    double sum = 0.0;
    for (int y = 0; y < m.Height(); ++y)
        for (int x = 0; x < m.Width(); ++x)
            sum += m.At(x, y);
    return sum;
}

TEST(RasterTest, CoverageIsTheExactAreaOfPixelsTouched)
{
    // A rectangle from x 1.5 to 4.5 and y 1 to 3: half-covered columns at both ends.
    const Mask m = Mask::FromPath(Path().AddRect(1.5, 1.0, 3.0, 2.0), 6, 4);
    EXPECT_FLOAT_EQ(m.At(0, 1), 0.0F);
    EXPECT_FLOAT_EQ(m.At(1, 1), 0.5F);
    EXPECT_FLOAT_EQ(m.At(2, 2), 1.0F);
    EXPECT_FLOAT_EQ(m.At(4, 2), 0.5F);
    EXPECT_FLOAT_EQ(m.At(2, 0), 0.0F);
    EXPECT_FLOAT_EQ(m.At(2, 3), 0.0F);
    // Rows 1 and 2 each add 0.5 + 1 + 1 + 0.5 = 3.
    EXPECT_NEAR(Total(m), 6.0, 1e-4);
}

TEST(RasterTest, WindingDoesNotMatterHolesCutAndOverlapsDoNotDoubleUp)
{
    const double r = 20.0;
    const Mask disc = Mask::FromPath(Path().AddCircle({32, 32}, r), 64, 64);
    EXPECT_NEAR(Total(disc), std::numbers::pi * r * r, std::numbers::pi * r * r * 0.01);

    // The same square given clockwise and counter-clockwise covers the same pixels.
    const Mask cw = Mask::FromPath(Path().AddPolygon({{2, 2}, {10, 2}, {10, 10}, {2, 10}}), 12, 12);
    const Mask ccw = Mask::FromPath(Path().AddPolygon({{2, 2}, {2, 10}, {10, 10}, {10, 2}}), 12, 12);
    EXPECT_NEAR(Total(cw), 64.0, 1e-4);
    EXPECT_NEAR(Total(ccw), 64.0, 1e-4);

    const Mask ring = Mask::FromPath(Path().AddRing({32, 32}, 20, 10), 64, 64);
    EXPECT_NEAR(ring.At(32, 32), 0.0F, 1e-5);
    // This pixel lies 14 to about 15 from the centre, well between the radii 10 and 20.
    EXPECT_FLOAT_EQ(ring.At(32, 17), 1.0F);

    // Two overlapping squares: the shared part is covered once, not twice.
    const Mask both = Mask::FromPath(Path().AddRect(0, 0, 8, 8).AddRect(4, 0, 8, 8), 16, 8);
    EXPECT_FLOAT_EQ(both.At(6, 4), 1.0F);
    // 64 + 64 less the 4 by 8 shared part is 96.
    EXPECT_NEAR(Total(both), 96.0, 1e-4);
}

TEST(RasterTest, ShapesReachingOutsideThePictureAreClipped)
{
    const Mask m = Mask::FromPath(Path().AddRect(-10, -10, 15, 15), 8, 8);
    EXPECT_FLOAT_EQ(m.At(0, 0), 1.0F);
    EXPECT_FLOAT_EQ(m.At(4, 4), 1.0F);
    EXPECT_FLOAT_EQ(m.At(5, 5), 0.0F);
    // Only x and y from 0 to 5 remain inside, 5 by 5 pixels.
    EXPECT_NEAR(Total(m), 25.0, 1e-4);
}

TEST(RasterTest, PaintedEdgesBlendAndSavedPixelsAreStraightAlpha)
{
    Canvas canvas(4, 1);
    canvas.Fill(Path().AddRect(0.0, 0.0, 1.5, 1.0), Color::Hex(0xff0000));
    const auto rgba = canvas.ToRgba8();
    EXPECT_EQ(rgba[0], 255);
    EXPECT_EQ(rgba[3], 255);
    // Half covered: half transparent but still pure red, not darkened.
    EXPECT_EQ(rgba[4], 255);
    // With four bytes a pixel, index 7 is the alpha of pixel 1: 0.5 * 255 = 127.5, rounded up.
    EXPECT_EQ(rgba[7], 128);
    EXPECT_EQ(rgba[11], 0);
}

TEST(TileFaceTest, FileNamesSortInTheOrderOfTheTypeList)
{
    const auto types = Model::TypeFactory::MakeAll();
    std::vector<std::string> names;
    for (std::size_t i = 0; i < types.size(); ++i)
        names.push_back(TileFace::FileStem(static_cast<int>(i), types[i]));
    EXPECT_EQ(names.front(), "00-RedDragon");
    EXPECT_EQ(names[40], "40-ChrysanthemumFlower");
    // Names compare as text, so the index needs its leading zero: "2-" would sort after "10-".
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));

    // Every face decodes to its own (suit, rank): no two pictures could be confused.
    std::set<std::pair<int, int>> seen;
    for (const auto& t : types) {
        const TileFace f = TileFace::Of(t);
        EXPECT_TRUE(seen.insert({static_cast<int>(f.suit), f.rank}).second) << t.Name();
    }
}

} // namespace
} // namespace Korvanel::Games::Quillory::Tools::Assets
