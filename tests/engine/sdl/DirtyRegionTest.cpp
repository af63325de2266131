#include "engine/sdl/DirtyRegion.h"

#include <gtest/gtest.h>

using Engine::DirtyRegion;
using Engine::PixelBox;

namespace {

const PixelBox Screen { 0, 0, 100, 100 };

TEST(DirtyRegionTest, OverlappingBoxesMergeAndSeparateOnesStayApart)
{
    DirtyRegion region;
    region.Add({ 10, 10, 10, 10 }, Screen);
    region.Add({ 50, 50, 10, 10 }, Screen);
    ASSERT_EQ(region.Count(), 2U);
    // Touches the first only: the two merge, the far one stays.
    region.Add({ 15, 15, 10, 10 }, Screen);
    ASSERT_EQ(region.Count(), 2U);
    EXPECT_TRUE(region.Intersects({ 22, 22, 1, 1 }));
    EXPECT_FALSE(region.Intersects({ 30, 30, 5, 5 }));
    // A box that bridges both merges everything, also the boxes the merge came to overlap.
    region.Add({ 12, 12, 45, 45 }, Screen);
    ASSERT_EQ(region.Count(), 1U);
    EXPECT_EQ(region.At(0), (PixelBox { 10, 10, 50, 50 }));
}

TEST(DirtyRegionTest, BoxesAreClippedToTheScreenAndOffScreenOnesDropped)
{
    DirtyRegion region;
    region.Add({ -20, 90, 40, 40 }, Screen);
    region.Add({ 200, 200, 10, 10 }, Screen);
    region.Add({ 5, 5, 0, 10 }, Screen);
    ASSERT_EQ(region.Count(), 1U);
    EXPECT_EQ(region.At(0), (PixelBox { 0, 90, 20, 10 }));
}

TEST(DirtyRegionTest, TooManyBoxesBecomeTheirBounds)
{
    DirtyRegion region;
    for (int i = 0; i <= static_cast<int>(DirtyRegion::MaxBoxes); ++i)
        region.Add({ i * 10, i * 10, 5, 5 }, Screen);
    ASSERT_EQ(region.Count(), 1U);
    EXPECT_EQ(region.At(0), (PixelBox { 0, 0, 85, 85 }));
}

} // namespace
