// Pictures: the PNG decoder (colour types, reduction to a size limit, refusals), the cache
// that hands one picture to every load of a path, and asynchronous loads spread over frames.

#include "engine/core/CapturingLogSink.h"
#include "engine/platform/PictureDecoder.h"
#include "engine/platform/Resources.h"
#include "support/ScratchFolder.h"

#include <png.h>
#include <zlib.h>

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

using namespace Engine;
using Engine::Testing::ScratchFolder;
using Rgba = Picture::Rgba;

namespace {

// What a test PNG holds: its header fields and its rows as the file stores them.
struct PngSpec {
    int width = 1;
    int height = 1;
    int colorType = PNG_COLOR_TYPE_RGBA;
    int bitDepth = 8;
    bool interlaced = false;
    // Each inner vector is one packed row without the filter byte, which libpng adds: two one-bit
    // gray pixels share a single byte, and one 16-bit RGB pixel takes six, high byte first. There
    // must be `height` rows, each long enough for `width` pixels, because libpng reads that far.
    std::vector<std::vector<std::uint8_t>> rows;
    std::vector<png_color> palette;
    // Alpha for each palette entry, counted from entry 0. A list shorter than the palette leaves
    // the remaining entries opaque.
    std::vector<png_byte> transparency;
};

// Returns false when the file cannot be opened or libpng reports an error. The parent folder has
// to exist already.
bool WritePngFile(const std::filesystem::path& file, const PngSpec& spec)
{
    std::FILE* out = std::fopen(file.c_str(), "wb");
    if (out == nullptr)
        return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // The row table is built before setjmp, so an error jump does not pass over its construction
    // and it is still destroyed normally at the return. The vectors in `spec` keep owning the
    // bytes; the const is cast away only to fit libpng's parameter type.
    std::vector<png_bytep> pointers;
    for (const auto& row : spec.rows)
        pointers.push_back(const_cast<png_bytep>(row.data()));
    bool written = false;
    // setjmp returns 0 on the first pass. An error in a libpng call below jumps back here with
    // another value, the block is skipped with `written` still false, and the two releases after
    // it run on either path.
    if (setjmp(png_jmpbuf(png)) == 0) {
        png_init_io(png, out);
        png_set_IHDR(png, info, static_cast<png_uint_32>(spec.width), static_cast<png_uint_32>(spec.height), spec.bitDepth,
            spec.colorType, spec.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
            PNG_FILTER_TYPE_DEFAULT);
        if (!spec.palette.empty())
            png_set_PLTE(png, info, spec.palette.data(), static_cast<int>(spec.palette.size()));
        if (!spec.transparency.empty())
            png_set_tRNS(png, info, spec.transparency.data(), static_cast<int>(spec.transparency.size()), nullptr);
        png_write_info(png, info);
        png_write_image(png, pointers.data());
        png_write_end(png, nullptr);
        written = true;
    }
    png_destroy_write_struct(&png, &info);
    std::fclose(out);
    return written;
}

// An RGBA picture whose pixel (x, y) is `colour(x, y)`.
template <typename F>
PngSpec Rgba8(int width, int height, F colour)
{
    PngSpec spec { width, height, PNG_COLOR_TYPE_RGBA, 8, false, {}, {}, {} };
    for (int y = 0; y < height; ++y) {
        std::vector<std::uint8_t> row;
        for (int x = 0; x < width; ++x) {
            const Rgba c = colour(x, y);
            row.insert(row.end(), { c.r, c.g, c.b, c.a });
        }
        spec.rows.push_back(std::move(row));
    }
    return spec;
}

std::vector<Rgba> PixelsOf(const Picture& picture)
{
    std::vector<Rgba> pixels;
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x)
            pixels.push_back(picture.PixelAt(x, y));
    return pixels;
}

void PutBigEndian(std::string& out, std::uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<char>((value >> shift) & 0xFFU));
}

// A chunk is length, type, data, checksum. The length counts the data alone while the checksum
// covers type and data, so 13 bytes of header data make a chunk of 4 + 4 + 13 + 4 = 25 bytes.
void AppendChunk(std::string& out, const char* type, const std::string& data)
{
    PutBigEndian(out, static_cast<std::uint32_t>(data.size()));
    const std::string typed = std::string(type) + data;
    out += typed;
    PutBigEndian(out, static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size()))));
}

class PictureLoadingTest : public ::testing::Test {
protected:
    PictureLoadingTest() { std::filesystem::create_directories(root); }

    // Takes the path as a load names it, without extension; it may hold folders. A failed
    // ASSERT_TRUE returns only from this function, so the test records the failure and goes on.
    void Write(const std::string& path, const PngSpec& spec)
    {
        const std::filesystem::path file = root / (path + ".png");
        std::filesystem::create_directories(file.parent_path());
        ASSERT_TRUE(WritePngFile(file, spec)) << path;
    }

    ScratchFolder scratch;
    std::filesystem::path root = scratch.Path() / "assets";
    CapturingLogSink log;
};

const Rgba Red { 255, 0, 0, 255 };
const Rgba Green { 0, 255, 0, 255 };
const Rgba Blue { 0, 0, 255, 255 };
const Rgba White { 255, 255, 255, 255 };

} // namespace

TEST_F(PictureLoadingTest, EveryColourTypeBecomesEightBitRgba)
{
    struct Case {
        const char* name;
        PngSpec spec;
        std::vector<Rgba> expected;
    };
    // The one-bit row 0x40 has 01 in its top two bits, so the left pixel is black and the right
    // one scales up to 255. Sixteen-bit samples keep their high byte: 0xFF00 must give 255, where
    // rounding to the nearest eight-bit value would give 254. The transparency list covers two of
    // the three palette entries, so green turns clear and blue stays opaque.
    const std::vector<Case> cases = {
        { "Gray", { 2, 1, PNG_COLOR_TYPE_GRAY, 8, false, { { 0, 200 } }, {}, {} }, { { 0, 0, 0, 255 }, { 200, 200, 200, 255 } } },
        { "GrayOneBit", { 2, 1, PNG_COLOR_TYPE_GRAY, 1, false, { { 0x40 } }, {}, {} }, { { 0, 0, 0, 255 }, White } },
        { "GrayAlpha", { 1, 1, PNG_COLOR_TYPE_GRAY_ALPHA, 8, false, { { 90, 30 } }, {}, {} }, { { 90, 90, 90, 30 } } },
        { "Rgb16", { 1, 1, PNG_COLOR_TYPE_RGB, 16, false, { { 0x12, 0x34, 0xAB, 0xCD, 0xFF, 0x00 } }, {}, {} },
            { { 0x12, 0xAB, 0xFF, 255 } } },
        { "PaletteWithTransparency",
            { 3, 1, PNG_COLOR_TYPE_PALETTE, 8, false, { { 0, 1, 2 } }, { { 255, 0, 0 }, { 0, 255, 0 }, { 0, 0, 255 } }, { 255, 0 } },
            { Red, { 0, 255, 0, 0 }, Blue } },
        { "Interlaced", Rgba8(5, 3, [](int x, int y) { return Rgba { static_cast<std::uint8_t>(x * 50), static_cast<std::uint8_t>(y * 80), 9, 200 }; }),
            {} },
    };
    Resources resources(root);
    for (const Case& c : cases) {
        PngSpec spec = c.spec;
        std::vector<Rgba> expected = c.expected;
        // The table leaves this case's expected pixels empty; they are computed here by the same
        // formula as its rows. At 5 by 3 the third Adam7 pass, which starts at row 4, holds no
        // pixels, so the decoder also meets an empty pass.
        if (std::string(c.name) == "Interlaced") {
            spec.interlaced = true;
            for (int y = 0; y < 3; ++y)
                for (int x = 0; x < 5; ++x)
                    expected.push_back({ static_cast<std::uint8_t>(x * 50), static_cast<std::uint8_t>(y * 80), 9, 200 });
        }
        Write(c.name, spec);
        const auto picture = resources.LoadPicture(c.name);
        ASSERT_NE(picture, nullptr) << c.name;
        EXPECT_EQ(picture->Width(), spec.width) << c.name;
        EXPECT_EQ(PixelsOf(*picture), expected) << c.name;
    }
    EXPECT_TRUE(log.Lines().empty());
}

// The larger of the two ratios limit / native decides, so both sides reach the limit, and a ratio
// of 1 or more leaves the picture as it is. For 1920x1080 under 1280x800 the ratios are 0.667 and
// 0.741, so the height decides and the width becomes 1920 * 800 / 1080 = 1422. A limit of 0 by 0
// reduces nothing.
TEST(PictureDecoderSize, ReducedToTheSmallestSizeOfItsShapeThatCoversTheLimit)
{
    using Size = PictureDecoder::Size;
    struct Case {
        Size native;
        Size limit;
        Size expected;
    };
    const Case cases[] = {
        { { 1920, 1080 }, { 1280, 720 }, { 1280, 720 } },
        { { 1920, 1080 }, { 1280, 800 }, { 1422, 800 } },
        { { 1920, 1080 }, { 1600, 720 }, { 1600, 900 } },
        // A portrait phone needs more than the picture has: it is never enlarged.
        { { 1920, 1080 }, { 1080, 1920 }, { 1920, 1080 } },
        { { 1920, 1080 }, { 2560, 1440 }, { 1920, 1080 } },
        { { 1920, 1080 }, { 0, 0 }, { 1920, 1080 } },
        { { 128, 160 }, { 1280, 720 }, { 128, 160 } },
    };
    for (const Case& c : cases) {
        const Size got = PictureDecoder::ReducedSize(c.native, c.limit);
        EXPECT_EQ(got, c.expected) << c.native.width << "x" << c.native.height << " under " << c.limit.width << "x"
                                   << c.limit.height << " gave " << got.width << "x" << got.height;
    }
}

TEST_F(PictureLoadingTest, AReducedPixelIsTheAlphaWeightedMeanOfTheAreaItCovers)
{
    // Two by two blocks of one colour halve exactly, read in rows or in interlaced passes.
    const std::array<Rgba, 3> blocks { Red, Green, Blue };
    // Blocks side by side or one above the other differ in colour, so a reduction shifted by a
    // single pixel would blend two of them and miss the expected values.
    const auto blocked = [&](int x, int y) { return blocks[static_cast<std::size_t>((x / 2 + y / 2) % 3)]; };
    Write("Blocks", Rgba8(12, 6, blocked));
    PngSpec interlaced = Rgba8(12, 6, blocked);
    interlaced.interlaced = true;
    Write("InterlacedBlocks", interlaced);
    // Columns red, green, blue to two columns: each takes one and a half of them.
    Write("Thirds", Rgba8(3, 3, [&](int x, int) { return blocks[static_cast<std::size_t>(x)]; }));
    // A clear pixel lends its area but no colour.
    Write("HalfClear", Rgba8(2, 2, [](int x, int) { return x == 0 ? Red : Rgba { 0, 255, 0, 0 }; }));

    struct Case {
        const char* path;
        PictureDecoder::Size limit;
        std::vector<Rgba> expected;
    };
    std::vector<Rgba> halved;
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 6; ++x)
            halved.push_back(blocked(x * 2, y * 2));
    // In Thirds the first column takes all of red and half of green: 255 * 1 / 1.5 = 170 and 255 *
    // 0.5 / 1.5 = 85; the second mirrors it with blue. In HalfClear alpha is the plain mean, 255 /
    // 2 rounded up to 128, while colour is weighted by alpha, so red stays 255 and no green seeps
    // in.
    const std::vector<Case> cases = {
        { "Blocks", { 6, 3 }, halved },
        { "InterlacedBlocks", { 6, 3 }, halved },
        { "Thirds", { 2, 2 }, { { 170, 85, 0, 255 }, { 0, 85, 170, 255 }, { 170, 85, 0, 255 }, { 0, 85, 170, 255 } } },
        { "HalfClear", { 1, 1 }, { { 255, 0, 0, 128 } } },
    };
    for (const Case& c : cases) {
        Resources resources(root);
        resources.SetPictureSizeLimit(c.limit.width, c.limit.height);
        const auto picture = resources.LoadPicture(c.path);
        ASSERT_NE(picture, nullptr) << c.path;
        EXPECT_EQ(picture->Width(), c.limit.width) << c.path;
        EXPECT_EQ(picture->Height(), c.limit.height) << c.path;
        EXPECT_EQ(PixelsOf(*picture), c.expected) << c.path;
    }
}

TEST_F(PictureLoadingTest, DamagedAndOversizedFilesAreRefusedWithAWarning)
{
    // A valid header for 20000 by 20000 pixels: refused before its pixels are allocated.
    std::string huge = "\x89PNG\r\n\x1a\n";
    std::string header;
    PutBigEndian(header, 20000);
    PutBigEndian(header, 20000);
    // Eight bits per sample, colour type 6 for RGBA, then the compression, filter and interlace
    // methods, all 0. AppendChunk adds a right checksum, so the file is refused for its size and
    // not as damaged.
    header += std::string { 8, 6, 0, 0, 0 };
    AppendChunk(huge, "IHDR", header);
    AppendChunk(huge, "IDAT", "");
    AppendChunk(huge, "IEND", "");
    scratch.Write("assets/Huge.png", huge);
    // Cut off in the middle of its pixels.
    Write("Whole", Rgba8(64, 64, [](int x, int y) { return Rgba { static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y * 3), 1, 255 }; }));
    std::string whole;
    {
        std::FILE* in = std::fopen((root / "Whole.png").c_str(), "rb");
        ASSERT_NE(in, nullptr);
        std::array<char, 4096> buffer {};
        for (std::size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), in)) > 0;)
            whole.append(buffer.data(), n);
        std::fclose(in);
    }
    scratch.Write("assets/Truncated.png", whole.substr(0, whole.size() / 2));

    Resources resources(root);
    EXPECT_EQ(resources.LoadPicture("Huge"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "20000x20000"));
    EXPECT_EQ(resources.LoadPicture("Truncated"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Truncated.png"));
    EXPECT_EQ(log.Count(LogLevel::Warning), 2U);
    EXPECT_NE(resources.LoadPicture("Whole"), nullptr);
}

TEST_F(PictureLoadingTest, APathIsDecodedOnceWhileAnythingHoldsItsPicture)
{
    for (const char* name : { "00-Red", "01-Green" })
        Write(std::string("TileSet/") + name, Rgba8(2, 2, [](int, int) { return Red; }));
    Resources resources(root);

    auto set = resources.LoadAllPictures("TileSet");
    ASSERT_EQ(set.size(), 2U);
    auto single = resources.LoadPicture("TileSet/01-Green");
    EXPECT_EQ(single, set[1]) << "a folder's pictures and single loads share one cache";
    EXPECT_EQ(resources.LoadAllPictures("TileSet"), set);
    auto request = resources.LoadPictureAsync("TileSet/00-Red");
    resources.AdvanceFrame();
    EXPECT_EQ(request->Asset(), set[0]);
    EXPECT_EQ(resources.CachedPictureCount(), 2U);

    // Once its last holder lets go, a picture is freed and the next load reads the file.
    const std::weak_ptr<const Picture> red = set[0];
    // This leaves 01-Green held by `single` and 00-Red by `request`. Resetting `single` frees the
    // green one; the finished request alone then keeps the red one, until it too is reset. The
    // cache must not count as a holder, or `red` would never expire.
    set.clear();
    single.reset();
    EXPECT_EQ(request->Asset(), red.lock());
    request.reset();
    EXPECT_TRUE(red.expired());
    EXPECT_EQ(resources.CachedPictureCount(), 0U);
    // The file changes under the same path, so blue can only come from a new read, and red would
    // betray a stale cache entry.
    Write("TileSet/00-Red", Rgba8(2, 2, [](int, int) { return Blue; }));
    EXPECT_EQ(resources.LoadPicture("TileSet/00-Red")->PixelAt(0, 0), Blue);
}

TEST_F(PictureLoadingTest, AsynchronousPicturesAreDecodedAFrameShareAtATime)
{
    // Four frames' worth of rows, asked for twice, then small tiles and a text.
    const int width = 1000;
    const int height = static_cast<int>(Resources::PicturePixelsPerFrame * 4 / width);
    Write("Background", Rgba8(width, height, [](int x, int y) { return Rgba { static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 0, 255 }; }));
    scratch.Write("assets/Strings/English.json", "{}");
    for (const char* name : { "0", "1", "2" })
        Write(std::string("Tiles/") + name, Rgba8(10, 10, [](int, int) { return Green; }));
    Resources resources(root);
    const auto first = resources.LoadPictureAsync("Background");
    const auto second = resources.LoadPictureAsync("Background");
    const auto tiles = resources.LoadAllPicturesAsync("Tiles");
    const auto text = resources.LoadTextAsync("Strings/English");

    resources.AdvanceFrame();
    EXPECT_TRUE(text->IsDone()) << "a text does not wait for pictures";
    EXPECT_FALSE(first->IsDone());
    // Counts the AdvanceFrame above. The cap of 10 turns a decode that never ends into a failed
    // check rather than a hang.
    int frames = 1;
    while (!first->IsDone() && frames < 10) {
        resources.AdvanceFrame();
        ++frames;
    }
    EXPECT_EQ(frames, 4);
    ASSERT_NE(first->Asset(), nullptr);
    // The last pixel of the last row shows that the decode ran to its end. 999 does not fit a byte
    // and wraps to 999 - 768 = 231; the row number wraps the same way in the file and here.
    EXPECT_EQ(first->Asset()->PixelAt(999, height - 1), (Rgba { 231, static_cast<std::uint8_t>(height - 1), 0, 255 }));
    // The second request waited on the same decode, and the tiles after both: they are
    // done on the next frame, the second with the same picture.
    EXPECT_FALSE(tiles->IsDone()) << "pictures come in the order they were asked for";
    resources.AdvanceFrame();
    EXPECT_TRUE(second->IsDone());
    EXPECT_EQ(second->Asset(), first->Asset());
    EXPECT_TRUE(tiles->IsDone());
    ASSERT_NE(tiles->Asset(), nullptr);
    EXPECT_EQ(tiles->Asset()->size(), 3U);
    // The tiles come in name order, so index 2 is Tiles/2. The finished request still holds it, so
    // this load gets the same object from the cache.
    EXPECT_EQ(tiles->Asset()->at(2), resources.LoadPicture("Tiles/2"));
    EXPECT_EQ(resources.PendingCount(), 0U);
}

// The returned requests are discarded at once, so the queue must not keep a request alive on its
// own: the next frame finds that nobody holds it and drops the load. Trying either path would have
// logged a warning.
TEST_F(PictureLoadingTest, ALoadNobodyWaitsForIsDroppedUndone)
{
    scratch.Write("assets/Broken.png", "not a picture");
    Resources resources(root);
    (void)resources.LoadPictureAsync("Broken");
    (void)resources.LoadAllPicturesAsync("Missing");
    resources.AdvanceFrame();
    EXPECT_EQ(resources.PendingCount(), 0U);
    EXPECT_TRUE(log.Lines().empty()) << "neither file was looked at";
}

TEST_F(PictureLoadingTest, ALoadAtOnceFinishesTheSameDecodeStillUnderWay)
{
    Write("Background", Rgba8(1000, static_cast<int>(Resources::PicturePixelsPerFrame * 3 / 1000), [](int, int) { return Red; }));
    Resources resources(root);
    const auto request = resources.LoadPictureAsync("Background");
    resources.AdvanceFrame();
    // Guards the setup: three frame shares cannot be done after one frame, so the load below
    // really meets an unfinished decode.
    ASSERT_FALSE(request->IsDone());
    const auto now = resources.LoadPicture("Background");
    ASSERT_NE(now, nullptr);
    resources.AdvanceFrame();
    EXPECT_TRUE(request->IsDone());
    EXPECT_EQ(request->Asset(), now);
}

TEST_F(PictureLoadingTest, PrefetchedPicturesAreHandedToTheFirstLoadAndFreedWhenNobodyTakesThem)
{
    // 40 by 20 shrinks to 10 by 5, four columns to one, so the colour edge at x = 20 falls exactly
    // between reduced columns 4 and 5 and nothing blends.
    Write("Background", Rgba8(40, 20, [](int x, int) { return x < 20 ? Red : Blue; }));
    Write("Tile", Rgba8(4, 4, [](int, int) { return Green; }));
    Write("Spare", Rgba8(4, 4, [](int, int) { return White; }));
    scratch.Write("assets/Broken.png", "\x89PNG\r\n\x1a\nnot the rest of a picture");
    Resources resources(root);
    resources.SetPictureSizeLimit(10, 5);
    resources.PrefetchPictures({ "Background", "Tile", "Spare", "Broken", "Missing", "../Escaping" });
    EXPECT_TRUE(resources.NeedsFrames());

    // Taken at once, at the size limit of the prefetch, and cached from then on.
    const PicturePtr background = resources.PictureAtHand("Background");
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->Width(), 10);
    EXPECT_EQ(background->PixelAt(0, 0), Red);
    EXPECT_EQ(background->PixelAt(9, 4), Blue);
    EXPECT_EQ(resources.LoadPicture("Background"), background);
    const auto request = resources.LoadPictureAsync("Tile");
    resources.AdvanceFrame();
    ASSERT_TRUE(request->IsDone());
    ASSERT_NE(request->Asset(), nullptr);
    EXPECT_EQ(request->Asset()->PixelAt(3, 3), Green);

    // The rest go to the cache on the first frame after their decode ended, which holds
    // nothing for them; the damaged file's warning is logged then, on the main thread.
    // Paths not found are not looked for until a load asks.
    for (int frame = 0; frame < 1000 && resources.NeedsFrames(); ++frame) {
        // The decodes run beside this loop, so it sleeps to give them time and advances frames to
        // collect what has finished. A thousand rounds bound the wait.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        resources.AdvanceFrame();
    }
    EXPECT_FALSE(resources.NeedsFrames());
    // `background` and `request` still hold Background and Tile. Spare was decoded but nobody
    // asked for it, so nothing keeps it.
    EXPECT_EQ(resources.CachedPictureCount(), 2U);
    EXPECT_EQ(resources.PictureAtHand("Spare"), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1U);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Broken.png"));
    EXPECT_EQ(resources.PictureAtHand("Missing"), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1U);

    // A new size limit drops prefetches made under the old one: their size would be wrong.
    resources.PrefetchPictures({ "Spare" });
    resources.SetPictureSizeLimit(2, 2);
    EXPECT_FALSE(resources.NeedsFrames());
    EXPECT_EQ(resources.PictureAtHand("Spare"), nullptr);
}
