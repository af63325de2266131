/*
 * Checks which part of a 1920x1080 picture an image shows for a given rectangle size and fit,
 * reusing one image so that each case must depend only on its own fit and size.
 */
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Engine;

TEST(ImageFit, CoverShowsTheCentredPartOfTheRectanglesShape)
{
    const auto background = std::make_shared<const Picture>(
        "Background", 1920, 1080, std::vector<std::uint8_t>(static_cast<std::size_t>(1920 * 1080 * 4)));
    Image image;
    image.SetPicture(background);
    struct Case {
        ImageFit fit;
        Vector2 size;
        Rect expected;
    };
    // Cover keeps the rectangle's shape: 720:1280 at full height 1080 is 607.5 wide, leaving (1920
    // - 607.5) / 2 = 656.25 on the left. A rectangle of no size has no shape to keep, so the whole
    // picture is expected.
    const Case cases[] = {
        { ImageFit::Stretch, { 720.0F, 1280.0F }, { 0.0F, 0.0F, 1920.0F, 1080.0F } },
        { ImageFit::Cover, { 1280.0F, 720.0F }, { 0.0F, 0.0F, 1920.0F, 1080.0F } },
        // A phone held upright sees a band from the middle; a wide strip, one across.
        { ImageFit::Cover, { 720.0F, 1280.0F }, { 656.25F, 0.0F, 607.5F, 1080.0F } },
        { ImageFit::Cover, { 2000.0F, 500.0F }, { 0.0F, 300.0F, 1920.0F, 480.0F } },
        { ImageFit::Cover, { 0.0F, 0.0F }, { 0.0F, 0.0F, 1920.0F, 1080.0F } },
    };
    for (const Case& c : cases) {
        image.SetFit(c.fit);
        const Rect part = image.VisiblePart(c.size);
        EXPECT_FLOAT_EQ(part.x, c.expected.x) << c.size.x << "x" << c.size.y;
        EXPECT_FLOAT_EQ(part.y, c.expected.y) << c.size.x << "x" << c.size.y;
        EXPECT_FLOAT_EQ(part.width, c.expected.width) << c.size.x << "x" << c.size.y;
        EXPECT_FLOAT_EQ(part.height, c.expected.height) << c.size.x << "x" << c.size.y;
    }
    EXPECT_EQ(Image().VisiblePart({ 10.0F, 10.0F }), Rect {}) << "no picture, nothing shown";
}
