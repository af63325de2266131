// quillory-layout level, run as a developer would: the level data the gameplay screen makes,
// its two forms, and one line on standard error with status 2 for anything bad.

#include "base/DateTime.h"
#include "model/LevelDataCalculator.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

using namespace Korvanel::Games::Quillory::Model;
using Modes = LevelDataCalculator::Modes;

// POSIX leaves the declaration of environ to the program that uses it. Run hands it to posix_spawn
// so that the tool sees the same environment as the test.
extern char** environ;

namespace {

// The result of one run. A status of -1 means the tool did not start or did not exit by itself;
// WEXITSTATUS gives 0 to 255, so -1 cannot be mistaken for a real exit status.
struct Outcome {
    int status = -1;
    std::string out;
    std::string err;
};

// Copies the bytes unchanged, so newlines can be compared exactly. A file that cannot be opened
// reads as an empty string, the same as an empty file.
std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// Gives each test a directory of its own for the captured output. The process id and the test name
// are both in its name, so tests running at the same time in separate processes do not write over
// each other's files.
class LevelCommandTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        directory = std::filesystem::temp_directory_path()
            / ("quillory-level-test-" + std::to_string(::getpid()) + "-"
                + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(directory);
    }
    void TearDown() override { std::filesystem::remove_all(directory); }

    // Starts the tool with "level" and the given arguments, waits for it to end and returns its
    // status and both streams. The streams go to files rather than pipes, so the tool cannot block
    // on a full pipe while the test sits in waitpid. O_TRUNC empties the files each time, so a
    // test may call this repeatedly without mixing outputs.
    [[nodiscard]] Outcome Run(const std::vector<std::string>& arguments) const
    {
        const auto out = directory / "stdout";
        const auto err = directory / "stderr";
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // Standard input is /dev/null, so a read in the tool would meet end of file instead of
        // waiting on a terminal.
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        std::vector<std::string> words { QUILLORY_LAYOUT_TOOL, "level" };
        words.insert(words.end(), arguments.begin(), arguments.end());
        std::vector<char*> argv;
        // The pointers in argv point into the strings of words, so words must be complete before
        // this loop and stay unchanged until posix_spawn returns. Growing it later could move the
        // strings and leave the pointers dangling.
        for (auto& word : words)
            argv.push_back(word.data());
        // The argument list has no length; the null pointer marks its end.
        argv.push_back(nullptr);
        Outcome outcome;
        pid_t pid = 0;
        const int spawned = posix_spawn(&pid, QUILLORY_LAYOUT_TOOL, &actions, nullptr, argv.data(), environ);
        // The actions are needed only during the spawn call. Releasing them before the result is
        // checked covers both the failing and the normal path.
        posix_spawn_file_actions_destroy(&actions);
        // posix_spawn returns an error number, with 0 for success. ADD_FAILURE marks the test as
        // failed without leaving the function, so the default outcome is returned for the caller's
        // own checks.
        if (spawned != 0) {
            ADD_FAILURE() << "cannot start " << QUILLORY_LAYOUT_TOOL;
            return outcome;
        }
        // WEXITSTATUS has a meaning only after a normal exit, so a tool ended by a signal keeps
        // the status -1 and fails the checks for 0 or 2.
        int wait = 0;
        if (::waitpid(pid, &wait, 0) == pid && WIFEXITED(wait))
            outcome.status = WEXITSTATUS(wait);
        // The files are read only after waitpid, when the tool can no longer be writing to them.
        outcome.out = ReadFile(out);
        outcome.err = ReadFile(err);
        return outcome;
    }

    std::filesystem::path directory;
};

// Builds the expected plain form: seed, tile count, width and height with single spaces and a
// closing newline, such as "97350 64 7 4\n".
std::string Line(const LevelData& d)
{
    return std::to_string(d.Seed) + " " + std::to_string(d.NumberOfTiles) + " " + std::to_string(d.Width) + " "
        + std::to_string(d.Height) + "\n";
}

} // namespace

TEST_F(LevelCommandTest, PrintsWhatTheScreensCalculatorGives)
{
    // The day's levels on a 1920 by 1080 phone and a 2048 by 1536 tablet.
    EXPECT_EQ(Run({ "--date", "2026-12-23", "--mode", "One", "--surface", "1920x1080" }).out, "97350 64 7 4\n");
    EXPECT_EQ(Run({ "--date", "2026-12-23", "--mode", "Four", "--surface", "2048x1536", "--tablet" }).out,
        "97363 144 7 5\n");
    // This run also covers the --name=value spelling and the JSON form. The given draw of 22, the
    // highest one accepted, comes out as the seed.
    EXPECT_EQ(Run({ "--date=2015-11-15", "--mode=Random", "--surface=2048x1536", "--tablet", "--random-draw=22",
                  "--json" })
                  .out,
        "{\"Seed\": 22, \"NumberOfTiles\": 144, \"Width\": 9, \"Height\": 7}\n");

    // Each day is held both as the text for the tool and as a DateTime built from numbers, so a
    // mistake in reading the text shows up as a different level. The days include a leap day and
    // the first and last dates the option accepts.
    const struct {
        const char* date;
        Base::DateTime day;
    } days[] = { { "2016-02-29", Base::DateTime(2016, 2, 29) }, { "2015-11-16", Base::DateTime(2015, 11, 16) },
        { "0001-01-01", Base::DateTime(1, 1, 1) }, { "9999-12-31", Base::DateTime(9999, 12, 31) } };
    const struct {
        const char* name;
        std::int32_t value;
    } modes[] = { { "One", Modes::One }, { "Two", Modes::Two }, { "Three", Modes::Three }, { "Four", Modes::Four } };
    // Four days, four modes and two device kinds make 32 runs, each compared with a direct call of
    // the calculator.
    for (const auto& day : days) {
        for (const auto& mode : modes) {
            for (const bool tablet : { false, true }) {
                SCOPED_TRACE(std::string(day.date) + " " + mode.name + (tablet ? " tablet" : ""));
                std::vector<std::string> arguments { "--date", day.date, "--mode", mode.name, "--surface", "720x1280" };
                if (tablet)
                    arguments.emplace_back("--tablet");
                const Outcome outcome = Run(arguments);
                EXPECT_EQ(outcome.status, 0) << outcome.err;
                EXPECT_EQ(outcome.err, "");
                EXPECT_EQ(outcome.out, Line(LevelDataCalculator::Calculate(mode.value, day.day, 720, 1280, tablet, 0)));
            }
        }
    }
}

TEST_F(LevelCommandTest, RandomLevelDrawsOneOfTwentyThreeSeedsUnlessTheDrawIsGiven)
{
    std::set<int> seeds;
    for (int run = 0; run < 12; ++run) {
        const Outcome outcome = Run({ "--date", "2026-12-23", "--mode", "Random", "--surface", "1920x1080" });
        ASSERT_EQ(outcome.status, 0) << outcome.err;
        // std::stoi stops at the first space, so it takes just the seed from the front of the
        // line. The whole line is then rebuilt from that number, which checks the other three
        // values and the newline too.
        const int seed = std::stoi(outcome.out);
        EXPECT_GE(seed, 0);
        EXPECT_LT(seed, 23);
        EXPECT_EQ(outcome.out, std::to_string(seed) + " 144 11 6\n");
        seeds.insert(seed);
    }
    // Twelve draws all alike would happen once in 23^11 runs.
    EXPECT_GT(seeds.size(), 1U);
    // Zero is the lowest draw allowed and must count as given, not as absent.
    EXPECT_EQ(Run({ "--date", "2026-12-23", "--mode", "Random", "--surface", "1920x1080", "--random-draw", "0" }).out,
        "0 144 11 6\n");
}

TEST_F(LevelCommandTest, HelpNamesEveryOption)
{
    // In the second set "x" is not a mode, and the date and surface are missing, yet -h still has
    // to give the help text and status 0.
    for (const auto& arguments : std::vector<std::vector<std::string>> { { "--help" }, { "--mode", "x", "-h" } }) {
        const Outcome help = Run(arguments);
        EXPECT_EQ(help.status, 0);
        EXPECT_EQ(help.err, "");
        for (const char* word : { "--date", "--mode", "--surface", "--tablet", "--random-draw", "--json", "Seed NumberOfTiles Width Height", "Exit status" })
            EXPECT_NE(help.out.find(word), std::string::npos) << word;
    }
}

TEST_F(LevelCommandTest, BadInputGivesOneLineOnStandardErrorAndStatusTwo)
{
    // Makes a valid command line with one thing wrong. The named option gets the given value, or
    // is left out for "<drop>"; an empty option name matches none, so all three good values stay.
    // The extra words go last: with("--mode", "Random", { "--random-draw", "23" }) gives the good
    // date, --mode Random, the good surface, then --random-draw 23.
    const auto with = [](const std::string& option, const std::string& value, std::vector<std::string> extra = {}) {
        std::vector<std::string> arguments;
        for (const auto& [name, good] : std::vector<std::pair<std::string, std::string>> {
                 { "--date", "2026-12-23" }, { "--mode", "One" }, { "--surface", "1920x1080" } }) {
            if (name != option) {
                arguments.push_back(name);
                arguments.push_back(good);
            } else if (value != "<drop>") {
                arguments.push_back(name);
                arguments.push_back(value);
            }
        }
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        return arguments;
    };
    // The message may be just a part of the line, so one case per option spells out the full
    // wording and others check only the quoted value. A newline inside a value must be shown as a
    // backslash and an n, or the error would spread over two lines.
    const struct {
        std::vector<std::string> arguments;
        std::string message;
    } cases[] = {
        { with("--date", "<drop>"), "level needs --date" },
        { with("--mode", "<drop>"), "level needs --mode" },
        { with("--surface", "<drop>"), "level needs --surface" },
        { with("--date", "2026-02-29"), "--date must be a calendar date YYYY-MM-DD from 0001-01-01 to 9999-12-31, not '2026-02-29'" },
        { with("--date", "2026-13-01"), "not '2026-13-01'" },
        { with("--date", "2026-12-00"), "not '2026-12-00'" },
        { with("--date", "0000-01-01"), "not '0000-01-01'" },
        { with("--date", "10000-01-01"), "not '10000-01-01'" },
        { with("--date", "2026-1-05"), "--date must be" },
        { with("--date", "2026/12/23"), "--date must be" },
        { with("--date", "+026-12-23"), "--date must be" },
        { with("--date", "2026-12-23T00"), "--date must be" },
        { with("--date", ""), "--date must be" },
        { with("--mode", "one"), "--mode must be One, Two, Three, Four or Random, not 'one'" },
        { with("--mode", "6"), "not '6'" },
        { with("--mode", "Random\n"), "not 'Random\\n'" },
        { with("--surface", "0x1080"), "--surface must be WIDTHxHEIGHT with each side an integer from 1 to 100000, not '0x1080'" },
        { with("--surface", "1920x"), "not '1920x'" },
        { with("--surface", "x1080"), "not 'x1080'" },
        { with("--surface", "1920X1080"), "not '1920X1080'" },
        { with("--surface", "-1920x1080"), "not '-1920x1080'" },
        { with("--surface", "1920x1080x3"), "not '1920x1080x3'" },
        { with("--surface", "1920.5x1080"), "not '1920.5x1080'" },
        { with("--surface", "100001x1080"), "not '100001x1080'" },
        { with("", "", { "--random-draw", "3" }), "--random-draw is only for --mode Random" },
        { with("--mode", "Random", { "--random-draw", "23" }), "--random-draw must be an integer from 0 to 22, not '23'" },
        { with("--mode", "Random", { "--random-draw", "-1" }), "--random-draw must be an integer from 0 to 22" },
        { with("--mode", "Random", { "--random-draw" }), "--random-draw needs a value" },
        { with("", "", { "--tablet=yes" }), "--tablet takes no value" },
        { with("", "", { "--json=1" }), "--json takes no value" },
        { with("", "", { "--seed", "1" }), "unknown option '--seed' for level" },
        { with("", "", { "--mode", "Two" }), "--mode given twice" },
        { with("", "", { "extra" }), "unexpected argument 'extra'" },
    };
    for (const auto& c : cases) {
        std::string shown;
        for (const auto& a : c.arguments)
            shown += "'" + a + "' ";
        SCOPED_TRACE(shown);
        const Outcome outcome = Run(c.arguments);
        EXPECT_EQ(outcome.status, 2);
        EXPECT_EQ(outcome.out, "");
        // Exactly one newline means exactly one line. The rfind from position 0 below can match
        // only at the very start, so it tests for the prefix.
        EXPECT_EQ(std::count(outcome.err.begin(), outcome.err.end(), '\n'), 1) << outcome.err;
        EXPECT_EQ(outcome.err.rfind("quillory-layout: ", 0), 0U) << outcome.err;
        EXPECT_NE(outcome.err.find(c.message), std::string::npos) << outcome.err;
    }
}
