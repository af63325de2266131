/*
 * Checks how Resources turns paths under an assets folder into pictures, sound clips and texts,
 * either at once or through requests that complete when a frame advances. The helpers make the
 * input files: SDL_image writes PNGs, libvorbis encodes Ogg tones, and WAV files and PNG headers
 * are put together byte by byte, so that a header can state what the data does not hold. The
 * fixture's tests build a Resources on their scratch folder and look at the assets, the captured
 * log or both. The remaining ones cover the choice of the root folder and the current instance.
 */
#include "engine/core/CapturingLogSink.h"
#include "engine/core/World.h"
#include "engine/platform/Resources.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/WaitUntil.h"
#include "support/ScratchFolder.h"

#include <SDL.h>
#include <SDL_image.h>
#include <vorbis/vorbisenc.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

using namespace Engine;
using Engine::Testing::ScratchFolder;

namespace {

// The colour the fixtures give pixel (x, y), so decoding can be checked pixel by pixel.
Picture::Rgba PatternAt(int x, int y)
{
    // Red follows x and green follows y, so swapped axes or channels show, and alpha drops with x
    // to catch a decoder that ignores it. Pixel (4, 2) is 160, 120, 7, 251. In wider pictures the
    // bytes wrap.
    return Picture::Rgba { static_cast<std::uint8_t>(x * 40), static_cast<std::uint8_t>(y * 60), 7,
        static_cast<std::uint8_t>(255 - x) };
}

void WritePng(const std::filesystem::path& file, int width, int height)
{
    std::filesystem::create_directories(file.parent_path());
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface, nullptr) << SDL_GetError();
    auto* bytes = static_cast<std::uint8_t*>(surface->pixels);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const Picture::Rgba c = PatternAt(x, y);
            std::uint8_t* p = bytes + y * surface->pitch + x * 4;
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
            p[3] = c.a;
        }
    // The result is kept until the surface is freed, because a failing ASSERT returns at once and
    // would leak it.
    const int saved = IMG_SavePNG(surface, file.c_str());
    SDL_FreeSurface(surface);
    ASSERT_EQ(saved, 0) << SDL_GetError();
}

void PutBig(std::string& out, std::uint32_t value)
{
    for (int n = 3; n >= 0; --n)
        out.push_back(static_cast<char>((value >> (8 * n)) & 0xFFU));
}

// The checksum that PNG chunks carry, worked out a bit at a time: the register starts as all ones,
// takes each byte in at its low end and is inverted at the end.
std::uint32_t Crc32(std::string_view bytes)
{
    std::uint32_t crc = 0xFFFFFFFFU;
    for (const char byte : bytes) {
        crc ^= static_cast<std::uint8_t>(byte);
        // 0U minus the low bit is all ones when that bit is set and 0 otherwise, so the mask mixes
        // in the polynomial only when a 1 is shifted out.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320U & (0U - (crc & 1U)));
    }
    return ~crc;
}

// The start of a PNG file: signature and a well-formed header chunk declaring
// `width` x `height` in 8-bit RGBA, then a few bytes of image data that end too soon.
std::string PngHeader(std::uint32_t width, std::uint32_t height)
{
    // The type leads this string because the checksum covers type and fields, while the stated
    // length of 13 counts only the fields: 4 + 4 + 5.
    std::string header = "IHDR";
    PutBig(header, width);
    PutBig(header, height);
    header += std::string { 8, 6, 0, 0, 0 };
    std::string out = "\x89PNG\r\n\x1A\n";
    PutBig(out, 13);
    out += header;
    PutBig(out, Crc32(header));
    // Three data bytes: the two-byte zlib header and the first byte of a compressed stream that
    // then stops. Length and checksum are right, so the chunk itself is sound and only pixels are
    // missing.
    const std::string data = "IDAT\x78\x9C\x63";
    PutBig(out, 3);
    out += data;
    PutBig(out, Crc32(data));
    return out;
}

// While alive, records the largest allocation SDL and its image decoder ask for, and
// refuses any above `limit`, so a test of a huge picture never takes the memory.
class SdlAllocationWatch {
public:
    // The real functions are saved first, since the replacements forward to them. The state is
    // static, so only one watch may live at a time: a second would save the first one's
    // replacements as the originals, and they would then call themselves. `free` stays the
    // original because the blocks come from the original allocators.
    explicit SdlAllocationWatch(std::size_t limit)
    {
        SDL_GetMemoryFunctions(&original.malloc, &original.calloc, &original.realloc, &original.free);
        state = { limit, 0 };
        SDL_SetMemoryFunctions(&Malloc, &Calloc, &Realloc, original.free);
    }
    ~SdlAllocationWatch() { SDL_SetMemoryFunctions(original.malloc, original.calloc, original.realloc, original.free); }
    SdlAllocationWatch(const SdlAllocationWatch&) = delete;
    SdlAllocationWatch& operator=(const SdlAllocationWatch&) = delete;

    [[nodiscard]] static std::size_t Largest() { return state.largest; }

private:
    static bool Allowed(std::size_t size)
    {
        // Recorded before the decision, so a refused request counts too and Largest tells what was
        // asked for.
        state.largest = std::max(state.largest, size);
        return size <= state.limit;
    }
    static void* Malloc(std::size_t size) { return Allowed(size) ? original.malloc(size) : nullptr; }
    static void* Calloc(std::size_t count, std::size_t size)
    {
        return count <= state.limit && Allowed(count * size) ? original.calloc(count, size) : nullptr;
    }
    static void* Realloc(void* block, std::size_t size) { return Allowed(size) ? original.realloc(block, size) : nullptr; }

    struct Functions {
        SDL_malloc_func malloc;
        SDL_calloc_func calloc;
        SDL_realloc_func realloc;
        SDL_free_func free;
    };
    struct State {
        std::size_t limit;
        std::size_t largest;
    };
    static inline Functions original {};
    static inline State state {};
};

// Writes the low `bytes` bytes, lowest first. A sample of -1000 in two bytes is 0xFC18 and goes
// out as 18 FC.
void PutLittle(std::string& out, std::uint32_t value, int bytes)
{
    for (int n = 0; n < bytes; ++n)
        out.push_back(static_cast<char>((value >> (8 * n)) & 0xFFU));
}

// A PCM WAV file whose header states `channels`, `rate`, `bits` and a data chunk of
// `statedBytes` bytes, followed by `data` as it is.
std::string WavFile(std::uint32_t channels, std::uint32_t rate, std::uint32_t bits, std::uint32_t statedBytes,
    const std::string& data)
{
    const std::uint32_t blockAlign = channels * bits / 8;
    std::string out = "RIFF";
    // The RIFF size counts everything after itself: 44 header bytes less the first 8, plus the
    // data.
    PutLittle(out, 36 + statedBytes, 4);
    out += "WAVEfmt ";
    PutLittle(out, 16, 4);
    PutLittle(out, 1, 2);
    PutLittle(out, channels, 2);
    PutLittle(out, rate, 4);
    PutLittle(out, rate * blockAlign, 4);
    PutLittle(out, blockAlign, 2);
    PutLittle(out, bits, 2);
    out += "data";
    // This size need not match `data`; some of the damaged cases are made by letting the two
    // differ.
    PutLittle(out, statedBytes, 4);
    return out + data;
}

// A PCM WAV file; `samples` are written at `bits` (8: unsigned, 16: signed).
std::string Wav(int channels, int rate, int bits, const std::vector<int>& samples)
{
    const auto bytesPerSample = bits / 8;
    std::string data;
    for (const int sample : samples)
        PutLittle(data, static_cast<std::uint32_t>(sample), bytesPerSample);
    return WavFile(static_cast<std::uint32_t>(channels), static_cast<std::uint32_t>(rate),
        static_cast<std::uint32_t>(bits), static_cast<std::uint32_t>(data.size()), data);
}

// An Ogg Vorbis file of a mono 440 Hz tone; a `statedRate` other than 0 replaces the rate
// in the stream's header, as a damaged file would.
void WriteOgg(const std::filesystem::path& file, int rate, int frames, std::uint32_t statedRate = 0)
{
    std::ofstream out(file, std::ios::binary);
    auto writePage = [&](const ogg_page& page) {
        out.write(reinterpret_cast<const char*>(page.header), page.header_len);
        out.write(reinterpret_cast<const char*>(page.body), page.body_len);
    };
    vorbis_info info;
    vorbis_info_init(&info);
    ASSERT_EQ(vorbis_encode_init_vbr(&info, 1, rate, 0.3F), 0);
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 1);
    ogg_packet header, headerComment, headerCode;
    vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
    // The rate sits at offset 1 + 6 + 4 + 1 = 12. The packet is changed before libogg puts it in a
    // page, so the page checksum is computed over the changed bytes and the file is wrong only in
    // its stated rate. The encoder goes on at the real one.
    if (statedRate != 0) {
        // The identification header: type, "vorbis", version, channels, then the rate.
        for (int n = 0; n < 4; ++n)
            header.packet[12 + n] = static_cast<unsigned char>(statedRate >> (8 * n));
    }
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &headerComment);
    ogg_stream_packetin(&stream, &headerCode);
    ogg_page page;
    // Flush puts out pages even when they are not full, so the audio starts on a page of its own,
    // as Vorbis in Ogg requires.
    while (ogg_stream_flush(&stream, &page) != 0)
        writePage(page);

    float** buffer = vorbis_analysis_buffer(&dsp, frames);
    for (int n = 0; n < frames; ++n)
        buffer[0][n] = 0.5F * std::sin(2.0F * 3.14159265F * 440.0F * static_cast<float>(n) / static_cast<float>(rate));
    vorbis_analysis_wrote(&dsp, frames);
    // Zero samples mark the end of the stream. The last page then records the true length, which
    // lets a decoder cut the padding of the final block and give exactly `frames` frames.
    vorbis_analysis_wrote(&dsp, 0);
    ogg_packet packet;
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
        vorbis_analysis(&block, nullptr);
        vorbis_bitrate_addblock(&block);
        while (vorbis_bitrate_flushpacket(&dsp, &packet) != 0) {
            ogg_stream_packetin(&stream, &packet);
            while (ogg_stream_pageout(&stream, &page) != 0)
                writePage(page);
        }
    }
    while (ogg_stream_flush(&stream, &page) != 0)
        writePage(page);
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
}

class ResourcesTest : public ::testing::Test {
protected:
    ScratchFolder scratch;
    std::filesystem::path root = scratch.Path() / "assets";
    CapturingLogSink log;
};

} // namespace

TEST_F(ResourcesTest, PictureIsDecodedAtItsNativeSize)
{
    WritePng(root / "Themes/Classic/Background.png", 5, 3);
    Resources resources(root);
    const auto picture = resources.LoadPicture("Themes/Classic/Background");
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->Name(), "Background");
    EXPECT_EQ(picture->Width(), 5);
    EXPECT_EQ(picture->Height(), 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            ASSERT_EQ(picture->PixelAt(x, y), PatternAt(x, y)) << x << "," << y;
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(ResourcesTest, PicturesOverTheSizeBoundAreRefusedBeforeDecoding)
{
    // As large as accepted, then one more on either side.
    WritePng(root / "Big/0-Largest.png", 8192, 2);
    WritePng(root / "Big/1-Wide.png", 8193, 1);
    WritePng(root / "Big/2-Tall.png", 1, 8193);
    // Only a header: decoding it would take 1.6 GB before finding the pixels missing.
    scratch.Write("assets/Big/3-Huge.png", PngHeader(20000, 20000));
    Resources resources(root);

    // 64 MB is far below the 1.6 GB of the huge picture and far above the 8192 * 2 * 4 = 65536
    // bytes of the largest accepted one. The watch starts after the fixtures are written, so their
    // surfaces are not counted.
    const SdlAllocationWatch watch(std::size_t { 64 } << 20);
    EXPECT_EQ(resources.LoadPicture("Big/3-Huge"), nullptr);
    EXPECT_LT(SdlAllocationWatch::Largest(), std::size_t { 1 } << 20);
    // A refused picture is left out and the folder load carries on. With the load above that makes
    // 1 + 3 = 4 warnings.
    const auto pictures = resources.LoadAllPictures("Big");
    ASSERT_EQ(pictures.size(), 1U);
    EXPECT_EQ(pictures[0]->Name(), "0-Largest");
    EXPECT_EQ(pictures[0]->Width(), 8192);

    // The huge one twice: alone, then with its folder.
    EXPECT_EQ(log.Count(LogLevel::Warning), 4U);
    EXPECT_EQ(log.Count(LogLevel::Error), 0U);
    for (const char* refused : { "8193x1", "1x8193", "20000x20000" })
        EXPECT_TRUE(log.Contains(LogLevel::Warning, refused)) << refused;
}

TEST_F(ResourcesTest, AllPicturesOfAFolderComeInNameOrder)
{
    // Written out of order, so a sorted result cannot come from the order of creation. The nested
    // picture and the text file must not turn up: a folder load takes only its own pictures.
    for (const char* name : { "02", "00", "10", "01" })
        WritePng(root / "TileSet" / (std::string(name) + ".png"), 2, 2);
    WritePng(root / "TileSet/Nested/03.png", 2, 2);
    scratch.Write("assets/TileSet/notes.txt", "not a picture");
    Resources resources(root);
    const auto pictures = resources.LoadAllPictures("TileSet");
    std::vector<std::string> names;
    for (const auto& picture : pictures)
        names.push_back(picture->Name());
    EXPECT_EQ(names, (std::vector<std::string> { "00", "01", "02", "10" }));

    EXPECT_TRUE(resources.LoadAllPictures("NoSuchFolder").empty());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "NoSuchFolder"));
}

TEST_F(ResourcesTest, MissingDamagedAndEscapingPathsAreNoneWithAWarning)
{
    scratch.Write("assets/Broken.png", "this is not a PNG file");
    scratch.Write("assets/Broken.wav", "RIFF nonsense");
    scratch.Write("assets/Broken.ogg", "OggS nonsense");
    // This file exists where the escaping paths lead, so a null result means the path was refused,
    // not that nothing was there. Strings is created below for the same reason: without it
    // Strings/../../secret would not resolve.
    scratch.Write("secret.txt", "outside the assets folder");
    std::filesystem::create_directories(root / "Strings");
    Resources resources(root);

    struct Case {
        const char* what;
        bool loaded;
    };
    // The loads run while the array is built, with one warning each, and the loop below only looks
    // at the results. Broken has both a .wav and an .ogg, yet must give a single warning.
    const Case cases[] = {
        { "Missing", resources.LoadPicture("Missing") != nullptr },
        { "Broken picture", resources.LoadPicture("Broken") != nullptr },
        { "Broken sound", resources.LoadAudioClip("Broken") != nullptr },
        { "Missing text", resources.LoadText("Strings/German") != nullptr },
        { "../secret", resources.LoadText("../secret") != nullptr },
        { "Strings/../../secret", resources.LoadText("Strings/../../secret") != nullptr },
        { "absolute", resources.LoadText((scratch.Path() / "secret").string()) != nullptr },
        { "empty", resources.LoadText("") != nullptr },
        { "empty step", resources.LoadText("Strings//German") != nullptr },
    };
    for (const Case& c : cases)
        EXPECT_FALSE(c.loaded) << c.what;
    EXPECT_EQ(log.Count(LogLevel::Warning), std::size(cases));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "'Strings/German'"));
    EXPECT_EQ(log.Count(LogLevel::Error), 0U);
}

TEST_F(ResourcesTest, WavClipsBecomeSigned16BitPcmWithTheirLength)
{
    struct Case {
        const char* name;
        int channels;
        int rate;
        int bits;
        std::vector<int> stored;
        std::vector<std::int16_t> decoded;
    };
    // Eight-bit WAV samples are unsigned around 128: 255 becomes (255 - 128) * 256 = 32512 and 0
    // becomes -32768. The 16-bit extremes have to come through without clipping.
    const std::vector<Case> cases = {
        { "Stereo16", 2, 22050, 16, { 1000, -1000, 32767, -32768 }, { 1000, -1000, 32767, -32768 } },
        { "Mono8", 1, 8000, 8, { 128, 255, 0, 128 }, { 0, 32512, -32768, 0 } },
    };
    for (const Case& c : cases)
        scratch.Write(std::filesystem::path("assets/Sounds") / (std::string(c.name) + ".wav"),
            Wav(c.channels, c.rate, c.bits, c.stored));
    Resources resources(root);
    for (const Case& c : cases) {
        const auto clip = resources.LoadAudioClip(std::string("Sounds/") + c.name);
        ASSERT_NE(clip, nullptr) << c.name;
        EXPECT_EQ(clip->Name(), c.name);
        EXPECT_EQ(clip->Channels(), c.channels) << c.name;
        EXPECT_EQ(clip->Frequency(), c.rate) << c.name;
        // Widening may round by one step; anything more is a wrong conversion.
        ASSERT_EQ(clip->Samples().size(), c.decoded.size()) << c.name;
        for (std::size_t n = 0; n < c.decoded.size(); ++n)
            EXPECT_NEAR(clip->Samples()[n], c.decoded[n], 1) << c.name << " sample " << n;
        EXPECT_DOUBLE_EQ(clip->Length(), static_cast<double>(c.stored.size() / static_cast<std::size_t>(c.channels)) / c.rate);
    }
}

TEST_F(ResourcesTest, OddOrDamagedSoundFilesGiveTheWholeFramesTheyHoldOrNone)
{
    struct Case {
        const char* name;
        std::string bytes;
        int frames; // -1: none, with a warning
    };
    const std::string four(4, '\x01');
    // Frames follow from the bytes present, not the stated size: 1000 stated but 6 held at 2 bytes
    // a frame give 3, 5 bytes give 2 with the odd one dropped, and 6 bytes of stereo give 1. No
    // data at all is an empty clip, not a failure. 0x90000000 is more than a signed 32-bit rate
    // can hold, and 20 bytes end just after the format chunk's size.
    const Case cases[] = {
        { "EmptyData", WavFile(1, 8000, 16, 0, ""), 0 },
        { "OneByteOf16Bit", WavFile(1, 8000, 16, 1, "\x01"), 0 },
        { "DataPastTheEnd", WavFile(1, 8000, 16, 1000, std::string(6, '\x01')), 3 },
        { "HalfASample", WavFile(1, 8000, 16, 5, std::string(5, '\x01')), 2 },
        { "HalfAFrame", WavFile(2, 8000, 16, 6, std::string(6, '\x01')), 1 },
        { "EmptyEightBit", WavFile(1, 8000, 8, 0, ""), 0 },
        { "NoChannels", WavFile(0, 8000, 16, 4, four), -1 },
        { "NoRate", WavFile(1, 0, 16, 4, four), -1 },
        { "RateBeyondAnInt", WavFile(1, 0x90000000U, 16, 4, four), -1 },
        { "HeaderOnly", WavFile(1, 8000, 16, 4, four).substr(0, 20), -1 },
    };
    for (const Case& c : cases)
        scratch.Write(std::filesystem::path("assets/Sounds") / (std::string(c.name) + ".wav"), c.bytes);
    Resources resources(root);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, so a warning left by an earlier one cannot satisfy or fail the
        // checks below.
        log.Clear();
        const auto clip = resources.LoadAudioClip(std::string("Sounds/") + c.name);
        if (c.frames < 0) {
            EXPECT_EQ(clip, nullptr);
            EXPECT_TRUE(log.Contains(LogLevel::Warning, c.name));
            continue;
        }
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->Frames(), static_cast<std::size_t>(c.frames));
        EXPECT_TRUE(log.Lines().empty());
    }
}

TEST_F(ResourcesTest, AnOggStreamWithARateNoClipCanHoldIsRefused)
{
    std::filesystem::create_directories(root / "Music");
    // 0xC0000000 does not fit a signed 32-bit int; the audio itself is a normal tenth of a second.
    WriteOgg(root / "Music/Rate.ogg", 44100, 4410, 0xC0000000U);
    Resources resources(root);
    EXPECT_EQ(resources.LoadAudioClip("Music/Rate"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Rate.ogg"));
}

TEST_F(ResourcesTest, OggClipsAreDecodedAndWavIsPreferredWhenBothExist)
{
    std::filesystem::create_directories(root / "Music");
    WriteOgg(root / "Music/Tone.ogg", 44100, 11025);
    WriteOgg(root / "Music/Both.ogg", 44100, 4410);
    // The two files differ in rate, so the 8000 checked at the end tells which one was read.
    scratch.Write("assets/Music/Both.wav", Wav(1, 8000, 16, { 1, 2, 3, 4 }));
    Resources resources(root);

    const auto tone = resources.LoadAudioClip("Music/Tone");
    ASSERT_NE(tone, nullptr);
    EXPECT_EQ(tone->Channels(), 1);
    EXPECT_EQ(tone->Frequency(), 44100);
    EXPECT_EQ(tone->Frames(), 11025U);
    EXPECT_NEAR(tone->Length(), 0.25, 1e-9);
    int loudest = 0;
    for (const std::int16_t sample : tone->Samples())
        loudest = std::max(loudest, std::abs(static_cast<int>(sample)));
    // The tone peaks at half scale, about 16384. The codec is lossy and may shift that, so only
    // about half of it is asked for.
    EXPECT_GT(loudest, 8000) << "the tone survived encoding and decoding";

    const auto both = resources.LoadAudioClip("Music/Both");
    ASSERT_NE(both, nullptr);
    EXPECT_EQ(both->Frequency(), 8000);
}

TEST_F(ResourcesTest, TextPrefersJsonDropsTheByteOrderMarkAndFallsBackToTxt)
{
    // EF BB BF is the byte order mark in UTF-8 and has to be gone from the text. Readme has only a
    // .txt and must keep its last newline.
    scratch.Write("assets/Strings/English.json", "\xEF\xBB\xBF{\"Play\": \"Play\"}");
    scratch.Write("assets/Strings/English.txt", "the json file wins");
    scratch.Write("assets/Notes/Readme.txt", "line one\nline two\n");
    Resources resources(root);
    const auto english = resources.LoadText("Strings/English");
    ASSERT_NE(english, nullptr);
    EXPECT_EQ(english->Name(), "English");
    EXPECT_EQ(english->Text(), "{\"Play\": \"Play\"}");
    const auto readme = resources.LoadText("Notes/Readme");
    ASSERT_NE(readme, nullptr);
    EXPECT_EQ(readme->Text(), "line one\nline two\n");
}

TEST_F(ResourcesTest, AsyncRequestsCompleteOnTheNextUpdate)
{
    WritePng(root / "Background.png", 4, 4);
    scratch.Write("assets/Sounds/Click.wav", Wav(1, 8000, 16, { 5, 6 }));
    Resources resources(root);
    const auto picture = resources.LoadPictureAsync("Background");
    const auto clip = resources.LoadAudioClipAsync("Sounds/Click");
    const auto missing = resources.LoadTextAsync("Strings/Klingon");
    EXPECT_FALSE(picture->IsDone());
    EXPECT_EQ(picture->Asset(), nullptr);
    EXPECT_EQ(resources.PendingCount(), 3U);
    EXPECT_TRUE(log.Lines().empty()) << "nothing is loaded before the next frame";

    resources.AdvanceFrame();
    EXPECT_TRUE(picture->IsDone());
    ASSERT_NE(picture->Asset(), nullptr);
    EXPECT_EQ(picture->Asset()->Width(), 4);
    ASSERT_NE(clip->Asset(), nullptr);
    EXPECT_EQ(clip->Asset()->Frames(), 2U);
    EXPECT_TRUE(missing->IsDone());
    // A failed load still counts as done, so waiting code tells failure by the null asset, not by
    // IsDone.
    EXPECT_EQ(missing->Asset(), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Strings/Klingon"));
    EXPECT_EQ(resources.PendingCount(), 0U);

    // A request made after this frame's update waits for the next one.
    const auto again = resources.LoadPictureAsync("Background");
    EXPECT_FALSE(again->IsDone());
    resources.AdvanceFrame();
    EXPECT_TRUE(again->IsDone());
}

TEST_F(ResourcesTest, RequestsStillPendingEndEmptyWhenTheirResourcesGo)
{
    std::shared_ptr<ResourceRequest<TextAsset>> request;
    {
        Resources resources(root);
        // The request is shared and outlives the Resources, which are destroyed at the end of this
        // block with no frame advanced. Their destruction has to mark it done, or a task waiting
        // on it would wait for ever.
        request = resources.LoadTextAsync("Strings/English");
    }
    EXPECT_TRUE(request->IsDone());
    EXPECT_EQ(request->Asset(), nullptr);
}

TEST(ResourcesRoot, ExplicitSettingThenEnvironmentThenBesideTheExecutable)
{
    const std::filesystem::path executable = "/opt/quillory/bin/quillory";
    EXPECT_EQ(Resources::ResolveRoot("/data/assets", "/env/assets", executable), "/data/assets");
    EXPECT_EQ(Resources::ResolveRoot("", "/env/assets", executable), "/env/assets");
    EXPECT_EQ(Resources::ResolveRoot("", "", executable), "/opt/quillory/bin/assets");
    EXPECT_EQ(Resources::ResolveRoot("", nullptr, executable), "/opt/quillory/bin/assets");
    // A relative setting is taken from the working folder and tidied: art and the .. after it
    // cancel out.
    EXPECT_EQ(Resources::ResolveRoot("art/../assets", nullptr, executable), std::filesystem::current_path() / "assets");
}

TEST(ResourcesRoot, AnInstalledGameFindsItsSharedAssetsUnlessABuildsAreBesideIt)
{
    ScratchFolder scratch;
    const std::filesystem::path executable = scratch.Path() / "bin" / "quillory";
    std::filesystem::create_directories(executable.parent_path());
    std::filesystem::create_directories(scratch.Path() / "share" / "quillory" / "assets");
    // The shared folder is found from the executable's path, beside its bin folder. Once
    // bin/assets exists it wins, so a build runs on its own assets even inside such a layout.
    EXPECT_EQ(Resources::ResolveRoot("", nullptr, executable), scratch.Path() / "share" / "quillory" / "assets");
    std::filesystem::create_directories(scratch.Path() / "bin" / "assets");
    EXPECT_EQ(Resources::ResolveRoot("", nullptr, executable), scratch.Path() / "bin" / "assets");
}

TEST(ResourcesRoot, CurrentFollowsWhatIsInstalled)
{
    CapturingLogSink log;
    Resources mine("/nonexistent-quillory-assets");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "does not exist"));
    // SetCurrent hands back what was installed before. Putting it back matters because `mine` is
    // local and the installed pointer would outlive it.
    Resources* previous = Resources::SetCurrent(&mine);
    EXPECT_EQ(&Resources::Current(), &mine);
    Resources::SetCurrent(previous);
    EXPECT_NE(&Resources::Current(), &mine);
}

namespace {
// Waits in a task for a picture, as a theme's loading routine does.
Engine::Routine AwaitPicture(Resources& resources, std::shared_ptr<const Picture>& loaded, std::int64_t& frame)
{
    // The request lives in the coroutine's frame across the wait, which keeps the load wanted; one
    // that nobody holds would be dropped. `loaded` and `frame` are references, so the caller's
    // variables must outlive the task.
    const auto request = resources.LoadPictureAsync("Background");
    co_await Engine::WaitUntil([&] { return request->IsDone(); });
    loaded = request->Asset();
    frame = Engine::World::Current().Timing().FrameCount();
}
} // namespace

TEST_F(ResourcesTest, ATaskWaitingOnARequestResumesOnceTheWorldAdvancesIt)
{
    WritePng(root / "Background.png", 4, 4);
    Resources resources(root);
    Engine::World world;
    world.AddFrameService(resources);
    std::shared_ptr<const Picture> loaded;
    std::int64_t frame = -1;
    Engine::Task task(AwaitPicture(resources, loaded, frame));
    for (int n = 0; n < 10 && !loaded; ++n)
        world.Frame(1.0F / 60.0F);
    // Done before the asserts, because a failing ASSERT returns at once and would skip it.
    world.RemoveFrameService(resources);
    ASSERT_NE(loaded, nullptr) << "the routine never saw its request complete";
    EXPECT_EQ(loaded->Width(), 4);
    // First step one frame after start makes the request; the next frame's services finish
    // it before routines run, so the routine resumes in that same frame.
    EXPECT_EQ(frame, 2);
}
