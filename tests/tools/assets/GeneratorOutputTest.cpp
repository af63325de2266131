/*
 * Runs the asset generator as a separate process and checks its files, exit status and error text.
 * The fixture runs it twice into two folders before its test, which first requires both runs to
 * succeed, then compares their bytes and looks into the pictures and sounds of the first. The two
 * command tests at the end each use a scratch folder of their own and give the program arguments
 * it must refuse.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <spawn.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

const char* const themes[] = {"Cards", "Classic", "Christmas", "Characters", "Easter"};

// Runs the generator program with the given arguments; returns its exit status and
// leaves its standard error in errors.
int RunGenerator(const std::vector<std::string>& args, const fs::path& errorsFile)
{
    std::vector<std::string> all = {QUILLORY_ASSETS_EXE};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // The pointers lead into the strings of all, so that vector must not grow after this loop.
    for (std::string& a : all)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child opens the file itself, and O_TRUNC drops the text of an earlier run, so one file
    // can serve several runs in turn.
    posix_spawn_file_actions_addopen(&actions, 2, errorsFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0)
        return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    // A failed start and a death by signal both give -1, which no normal exit status can equal, as
    // those run from 0 to 255.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string ReadFile(const fs::path& p)
{
    // Binary mode keeps the bytes as they are; a file that cannot be opened reads as an empty
    // string.
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every file under a folder, by relative path, with its bytes.
std::map<std::string, std::string> Files(const fs::path& root)
{
    // Only regular files are entered, so an empty folder makes no difference to a comparison.
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.is_regular_file())
            files[fs::relative(entry.path(), root).string()] = ReadFile(entry.path());
    return files;
}

// Both runs happen once for the whole group: the generator takes seconds (much longer
// under the sanitizers), and every check below reads the same output.
class GeneratorOutputTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The process id keeps test processes running side by side apart; remove_all clears what
        // an earlier process with the same id may have left.
        scratch = fs::temp_directory_path() / ("quillory-assets-test-" + std::to_string(getpid()));
        fs::remove_all(scratch);
        fs::create_directories(scratch);
        firstStatus = RunGenerator({"generate", "--out", (scratch / "first").string()}, scratch / "first.err");
        secondStatus = RunGenerator({"generate", "--out", (scratch / "second").string()}, scratch / "second.err");
        // After a failed run first stays empty, and the status checks at the head of the test stop
        // it before anything reads the map.
        if (firstStatus == 0)
            first = Files(scratch / "first");
    }
    static void TearDownTestSuite() { fs::remove_all(scratch); }

    // The state is static because the suite's set-up is, and because GoogleTest makes a new
    // fixture object for each test.
    static inline fs::path scratch;
    static inline int firstStatus = -1;
    static inline int secondStatus = -1;
    static inline std::map<std::string, std::string> first;

    static void ExpectSameBytesOnBothRuns();
    static void ExpectEveryThemeHasABackgroundAndFortyTwoTilesOfOnePortraitSize();
    static void ExpectChristmasSoundsAreCdQualityWavesOfTheRightLength();
};

// One test, so that ctest (one process per test) runs the generator only twice.
TEST_F(GeneratorOutputTest, WritesEveryResourceAndTheSameBytesOnEveryRun)
{
    ASSERT_EQ(firstStatus, 0) << ReadFile(scratch / "first.err");
    ASSERT_EQ(secondStatus, 0) << ReadFile(scratch / "second.err");
    // A failed ASSERT inside one of these helpers leaves only that helper, so the later ones still
    // run and report.
    ExpectSameBytesOnBothRuns();
    ExpectEveryThemeHasABackgroundAndFortyTwoTilesOfOnePortraitSize();
    ExpectChristmasSoundsAreCdQualityWavesOfTheRightLength();
}

void GeneratorOutputTest::ExpectSameBytesOnBothRuns()
{
    const auto second = Files(scratch / "second");
    // Equal counts, together with every name of the first run being found in the second, mean that
    // both runs wrote the same set of names.
    ASSERT_EQ(first.size(), second.size());
    for (const auto& [name, bytes] : first) {
        const auto it = second.find(name);
        ASSERT_NE(it, second.end()) << name << " is missing from the second run";
        // Comparing inside EXPECT_TRUE keeps the raw bytes of pictures and sounds out of the
        // failure message.
        EXPECT_TRUE(it->second == bytes) << name << " differs between runs";
    }
}

void GeneratorOutputTest::ExpectEveryThemeHasABackgroundAndFortyTwoTilesOfOnePortraitSize()
{
    for (const char* theme : themes) {
        const fs::path folder = scratch / "first" / "Themes" / theme;
        SDL_Surface* background = IMG_Load((folder / "Background.png").c_str());
        ASSERT_NE(background, nullptr) << theme;
        EXPECT_EQ(background->w, 1920);
        EXPECT_EQ(background->h, 1080);
        SDL_FreeSurface(background);

        std::vector<fs::path> tiles;
        for (const auto& entry : fs::directory_iterator(folder / "TileSet"))
            tiles.push_back(entry.path());
        ASSERT_EQ(tiles.size(), 42U) << theme;
        // A directory is listed in no fixed order. The two-digit prefixes make the order by name
        // the order by number, so 42 tiles run from 00 to 41.
        std::sort(tiles.begin(), tiles.end());
        EXPECT_EQ(tiles.front().filename(), "00-RedDragon.png");
        EXPECT_EQ(tiles.back().filename(), "41-BambooFlower.png");
        int width = 0, height = 0;
        for (const fs::path& tile : tiles) {
            SDL_Surface* s = IMG_Load(tile.c_str());
            ASSERT_NE(s, nullptr) << tile;
            // The first tile sets the size that the others must share; a width of 0 means none has
            // been read yet.
            if (width == 0) {
                width = s->w;
                height = s->h;
            }
            EXPECT_EQ(s->w, width) << tile;
            EXPECT_EQ(s->h, height) << tile;
            SDL_FreeSurface(s);
        }
        // The cast avoids integer division, which would give 0 for a portrait tile. A tile of 75
        // by 100 gives 0.75 and passes; a square one gives 1 and fails.
        const double aspect = static_cast<double>(width) / height;
        EXPECT_GT(aspect, 0.7) << theme;
        EXPECT_LT(aspect, 0.85) << theme;
    }
    EXPECT_TRUE(first.contains("Icon.png"));
}

void GeneratorOutputTest::ExpectChristmasSoundsAreCdQualityWavesOfTheRightLength()
{
    // The limits are in seconds, and both ends are allowed.
    struct Expect {
        const char* name;
        double minSeconds, maxSeconds;
    };
    const Expect sounds[] = {{"BackgroundMusic1", 30, 60},       {"BackgroundMusic2", 30, 60},
                             {"BackgroundMusic3", 30, 60},       {"TileSelectedSoundEffect", 0.02, 0.3},
                             {"TilesMatchedSoundEffect", 0.3, 2.0}, {"GameCompletedSoundEffect", 1.0, 4.0}};
    for (const Expect& e : sounds) {
        // Files made its keys from relative paths, so the key is joined as a path too and gets the
        // same separators.
        const std::string key = (fs::path("Themes") / "Christmas" / (std::string(e.name) + ".wav")).string();
        ASSERT_TRUE(first.contains(key)) << key;
        const std::string& wav = first.at(key);
        // The header takes 44 bytes, so this asks for some sound data and also keeps the fixed
        // offsets read below inside the string.
        ASSERT_GT(wav.size(), 44U);
        // WAV numbers have their lowest byte first, so the loop starts at the last one: the bytes
        // 44 AC 00 00 (hexadecimal) become 0xAC44, which is 44100.
        const auto u32 = [&](std::size_t at) {
            std::uint32_t v = 0;
            for (int i = 3; i >= 0; --i)
                v = (v << 8U) | static_cast<unsigned char>(wav[at + static_cast<std::size_t>(i)]);
            return v;
        };
        // This reads four bytes and keeps the lower two, so the two bytes after the field must
        // exist as well.
        const auto u16 = [&](std::size_t at) { return u32(at) & 0xFFFFU; };
        EXPECT_EQ(wav.substr(0, 4), "RIFF");
        EXPECT_EQ(wav.substr(8, 8), "WAVEfmt ");
        // The RIFF size leaves out the tag and the size field themselves, 8 bytes together.
        EXPECT_EQ(u32(4), wav.size() - 8);
        EXPECT_EQ(u16(20), 1U) << "PCM";
        EXPECT_EQ(u32(24), 44100U);
        EXPECT_EQ(u16(34), 16U);
        // Finding "data" at 36 shows that the format chunk has its plain 16 byte form, on which
        // the length at 40 and the samples from 44 depend.
        EXPECT_EQ(wav.substr(36, 4), "data");
        // Bytes divided by rate, 2 bytes a sample and the channel count: 5292000 bytes in stereo
        // make 5292000 / 176400 = 30 seconds.
        const double seconds = static_cast<double>(u32(40)) / (44100.0 * 2.0 * u16(22));
        EXPECT_GE(seconds, e.minSeconds) << e.name;
        EXPECT_LE(seconds, e.maxSeconds) << e.name;
        // Something to hear: the samples reach a fair share of full scale.
        int peak = 0;
        // Each step joins two bytes into a signed sample, whatever its channel: 00 80 is 0x8000,
        // or -32768. The absolute value is taken as an int, where 32768 fits. The peak must pass
        // 32767 / 4 = 8191.
        for (std::size_t at = 44; at + 1 < wav.size(); at += 2)
            peak = std::max(peak, std::abs(static_cast<int>(static_cast<std::int16_t>(
                static_cast<unsigned char>(wav[at]) | (static_cast<unsigned char>(wav[at + 1]) << 8U)))));
        EXPECT_GT(peak, 32767 / 4) << e.name;
    }
}

TEST(GeneratorCommandTest, AMissingFontNamesTheDebianPackageToInstall)
{
    const fs::path scratch = fs::temp_directory_path() / ("quillory-assets-nofont-" + std::to_string(getpid()));
    // The fonts folder exists but is empty, so the run fails for want of a font and not of the
    // folder.
    fs::create_directories(scratch / "fonts");
    const int status = RunGenerator({"generate", "--out", (scratch / "out").string(), "--fonts", (scratch / "fonts").string()},
                                    scratch / "err");
    // The error file lies inside scratch, so it is read before the folder goes; the checks come
    // last, so a failed one leaves no folder behind.
    const std::string errors = ReadFile(scratch / "err");
    fs::remove_all(scratch);
    EXPECT_EQ(status, 1);
    EXPECT_NE(errors.find("fonts-dejavu-core"), std::string::npos) << errors;
}

TEST(GeneratorCommandTest, NamesWithLineBreaksAreEchoedEscapedOnOneLine)
{
    const fs::path scratch = fs::temp_directory_path() / ("quillory-assets-names-" + std::to_string(getpid()));
    fs::create_directories(scratch);
    const int missing = RunGenerator({"generate", "--out", (scratch / "out").string(), "--fonts", (scratch / "no\nfonts").string()},
                                     scratch / "err");
    const std::string errors = ReadFile(scratch / "err");
    // This run reuses the err file, so the text of the first one has to be read before it starts.
    const int stray = RunGenerator({"generate", "--out", (scratch / "out").string(), "stray\nword"}, scratch / "err");
    const std::string usage = ReadFile(scratch / "err");
    fs::remove_all(scratch);
    EXPECT_EQ(missing, 1);
    // The one line break allowed is the end of the message; a name echoed raw would add a second.
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
    EXPECT_NE(errors.find("no\\nfonts"), std::string::npos) << errors;
    // A command line it cannot parse ends with 2, unlike the 1 for a folder of fonts that is not
    // there.
    EXPECT_EQ(stray, 2);
    // Only the first line is compared, so more text may follow it.
    EXPECT_EQ(usage.substr(0, usage.find('\n')), "quillory-assets: unexpected argument 'stray\\nword'");
}

} // namespace
