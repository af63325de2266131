// The screenshot writer: what it writes reads back through the game's own decoder, rows apart
// by a stride wider than the picture included; refusals leave no file behind.

#include "engine/platform/PictureDecoder.h"
#include "engine/platform/PngWriter.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <vector>

using namespace Engine;
using Engine::Testing::ScratchFolder;
using Rgba = Picture::Rgba;

namespace {

TEST(PngWriterTest, WritesRowsThatReadBackPixelForPixel)
{
    ScratchFolder folder;
    const auto file = folder.Path() / "shot.png";
    // 3 by 2 pixels, each row padded to 12 bytes: the padding must not reach the file.
    constexpr int Width = 3, Height = 2, Stride = 12;
    std::vector<std::uint8_t> pixels(Stride * Height, 0xEE);
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x) {
            std::uint8_t* p = pixels.data() + y * Stride + x * 3;
            p[0] = static_cast<std::uint8_t>(10 + x);
            p[1] = static_cast<std::uint8_t>(100 + y);
            p[2] = static_cast<std::uint8_t>(200 + x + y);
        }
    ASSERT_EQ(PngWriter::WriteRgb(file, Width, Height, Stride, pixels), "");

    PictureDecoder decoder(file, "shot");
    decoder.Finish();
    ASSERT_TRUE(decoder.Result());
    const Picture& read = *decoder.Result();
    ASSERT_EQ(read.Width(), Width);
    ASSERT_EQ(read.Height(), Height);
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x)
            EXPECT_EQ(read.PixelAt(x, y), (Rgba{static_cast<std::uint8_t>(10 + x), static_cast<std::uint8_t>(100 + y),
                                                static_cast<std::uint8_t>(200 + x + y), 255}))
                << x << "," << y;
}

TEST(PngWriterTest, RefusesWhatItCannotWriteAndLeavesNoFile)
{
    ScratchFolder folder;
    const std::vector<std::uint8_t> pixels(4 * 4 * 3, 0);
    struct Case {
        const char* what;
        std::filesystem::path file;
        int width, height, stride;
        std::size_t bytes;
    };
    const Case cases[] = {
        {"no folder", folder.Path() / "missing" / "shot.png", 4, 4, 12, pixels.size()},
        {"no pixels", folder.Path() / "empty.png", 0, 4, 12, pixels.size()},
        {"stride narrower than a row", folder.Path() / "narrow.png", 4, 4, 11, pixels.size()},
        {"fewer bytes than rows", folder.Path() / "short.png", 4, 4, 12, pixels.size() - 1},
    };
    for (const Case& c : cases) {
        EXPECT_NE(PngWriter::WriteRgb(c.file, c.width, c.height, c.stride, std::span(pixels.data(), c.bytes)), "") << c.what;
        EXPECT_FALSE(std::filesystem::exists(c.file)) << c.what;
    }
}

TEST(PngWriterTest, AFullDiskIsAFailure)
{
    if (!std::filesystem::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full here";
    const std::vector<std::uint8_t> pixels(64 * 64 * 3, 7);
    EXPECT_NE(PngWriter::WriteRgb("/dev/full", 64, 64, 64 * 3, pixels), "");
    // What is not a file of the writer's own stays where it is.
    EXPECT_TRUE(std::filesystem::exists("/dev/full"));
}

} // namespace
