// A damaged face in the assets folder is set aside for the system copy, with a warning,
// as a missing one is; the game starts instead of ending.

#include "engine/core/CapturingLogSink.h"
#include "engine/text/FontFiles.h"
#include "engine/text/TextLayout.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

using namespace Engine;

namespace {

// Reads in binary so the copy matches byte for byte. A file that cannot be opened gives an empty
// string, which the size check in the test catches for the regular face.
std::string Bytes(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return { std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>() };
}

TEST(FontFilesTest, ADamagedBundledFaceFallsBackToTheSystemCopyWithOneWarning)
{
    const std::filesystem::path system = std::filesystem::path(FontFiles::SystemFolder) / "DejaVuSans.ttf";
    const std::string good = Bytes(system);
    ASSERT_GT(good.size(), 100000U);
    std::string scrambled = good;
    // The first 2000 bytes stay as they were, so the file still opens as a font. After that one
    // byte in 997 changes, which is at least 99 bytes for a file over 100,000. XOR with a nonzero
    // value always alters the byte.
    for (std::size_t i = 2000; i < scrambled.size(); i += 997)
        scrambled[i] = static_cast<char>(scrambled[i] ^ 0x5A);
    struct Case {
        const char* name;
        std::string bytes;
        bool damaged;
    };
    const Case cases[] = {
        { "intact", good, false },
        { "empty", "", true },
        { "not a font", std::string(3000, 'x'), true },
        { "cut short", good.substr(0, good.size() / 2), true },
        // Opens, but its glyphs cannot be measured.
        { "scrambled glyphs", scrambled, true },
    };
    for (const Case& c : cases) {
        Testing::ScratchFolder assets;
        const std::filesystem::path regular = assets.Write(FontFiles::RegularName, c.bytes);
        // The bold face is intact in each case, so a warning can come from the regular one alone,
        // and a damaged regular face must not cause the bold one to be replaced.
        const std::filesystem::path bold = assets.Write(FontFiles::BoldName, Bytes(std::filesystem::path(FontFiles::SystemFolder) / "DejaVuSans-Bold.ttf"));
        CapturingLogSink log;
        const FontFiles found = FontFiles::Find(assets.Path());
        EXPECT_EQ(found.regular, c.damaged ? system : regular) << c.name;
        EXPECT_EQ(found.bold, bold) << c.name;
        // An assertion rather than an expectation, because the lines below index the first log
        // entry.
        ASSERT_EQ(log.Lines().size(), c.damaged ? 1U : 0U) << c.name;
        if (c.damaged) {
            EXPECT_EQ(log.Lines()[0].level, LogLevel::Warning);
            EXPECT_NE(log.Lines()[0].message.find(regular.string()), std::string::npos) << c.name;
            EXPECT_EQ(log.Lines()[0].message.find('\n'), std::string::npos) << c.name;
        }
        EXPECT_NO_THROW(TextLayout { found }) << c.name;
    }
}

} // namespace
