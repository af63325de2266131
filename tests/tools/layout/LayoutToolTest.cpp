// Runs the built quillory-layout as a developer would and checks what it prints and how it
// exits.

#include "model/Arrangement.h"
#include "model/PerlinNoiseConfigurationGenerator.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

using namespace Korvanel::Games::Quillory::Model;

// POSIX leaves it to the program to declare this. Run hands it to posix_spawn so that the tool
// inherits the environment of the test.
extern char** environ;

namespace {

// What one run of the tool left behind. The status stays -1 when the tool could not be started or
// did not exit by itself, for instance when a signal ended it; a real exit status is 0 to 255, so
// -1 matches none of the expected values.
struct Outcome {
    int status = -1;
    std::string out;
    std::string err;
};

// Binary mode keeps the bytes as the tool wrote them. A file that cannot be opened gives an empty
// string, not an error.
std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// Builds the tool's plain text form, one "i j k" line for each position. The lines follow
// PositionList, so comparing with this text checks the order of the positions as well as the set.
// An empty layout gives an empty string.
std::string Lines(const Configuration& layout)
{
    std::string text;
    for (const auto& p : layout.PositionList())
        text += std::to_string(p.i) + ' ' + std::to_string(p.j) + ' ' + std::to_string(p.k) + '\n';
    return text;
}

// The newline at the end of the text does not add an empty last line: "a\nb\n" gives two entries.
// Blank lines in between are kept, so the size can be compared with the number of printed lines.
std::vector<std::string> SplitLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

// Gives each test a scratch directory of its own and a way to run the tool in it. The three
// standard streams are files in that directory which each Run overwrites; an Outcome holds copies
// of their text, so earlier outcomes stay valid after later runs.
class LayoutToolTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id and the test name together keep tests apart when several run at the same
        // time.
        directory = std::filesystem::temp_directory_path()
            / ("quillory-layout-test-" + std::to_string(::getpid()) + "-" + info->name());
        std::filesystem::create_directories(directory);
    }

    void TearDown() override { std::filesystem::remove_all(directory); }

    // Replaces a file of the same name. The temporary stream is destroyed at the end of its
    // statement, which flushes and closes the file, so the tool can read the whole text as soon as
    // the path is returned.
    [[nodiscard]] std::filesystem::path WriteFile(const std::string& name, const std::string& text) const
    {
        const auto path = directory / name;
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    // Runs the tool with `arguments`, its standard input read from `input`. Standard input is
    // always a finite file, so the tool cannot wait for more.
    [[nodiscard]] Outcome Run(const std::vector<std::string>& arguments, const std::string& input = "") const
    {
        const auto in = WriteFile("stdin", input);
        // Output goes to files and not to pipes: a pipe can fill up and block the tool while this
        // process is waiting for it to exit.
        const auto out = directory / "stdout";
        const auto err = directory / "stderr";
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // These actions are carried out in the child before the tool starts, and give it the files
        // as descriptors 0, 1 and 2. O_TRUNC drops the output of the run before.
        posix_spawn_file_actions_addopen(&actions, 0, in.c_str(), O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // The first word is the program's own name by convention; the arguments follow it. The
        // list must be complete before the pointers below are taken, since growing it could move
        // the strings and leave the pointers dangling.
        std::vector<std::string> words { QUILLORY_LAYOUT_TOOL };
        words.insert(words.end(), arguments.begin(), arguments.end());
        std::vector<char*> argv;
        for (auto& word : words)
            argv.push_back(word.data());
        // The argument array has to end with a null pointer; that is how its length is known.
        argv.push_back(nullptr);

        Outcome outcome;
        pid_t pid = 0;
        // posix_spawn returns the error number itself, with 0 for success. No shell is involved,
        // so spaces, quotes and line breaks in an argument reach the tool unchanged.
        const int spawned = posix_spawn(&pid, QUILLORY_LAYOUT_TOOL, &actions, nullptr, argv.data(), environ);
        // Released before the result is looked at, so that the failing path frees it too.
        posix_spawn_file_actions_destroy(&actions);
        if (spawned != 0) {
            // The ASSERT macros return without a value and so cannot be used in a function that
            // returns an Outcome. This records the failure, and the status of -1 goes back to the
            // caller.
            ADD_FAILURE() << "cannot start " << QUILLORY_LAYOUT_TOOL;
            return outcome;
        }
        int wait = 0;
        // The exit status has a meaning only when the tool exited normally, which WIFEXITED tells.
        if (::waitpid(pid, &wait, 0) == pid && WIFEXITED(wait))
            outcome.status = WEXITSTATUS(wait);
        // Read only after the wait, when the tool has finished writing.
        outcome.out = ReadFile(out);
        outcome.err = ReadFile(err);
        return outcome;
    }

    std::filesystem::path directory;
};

TEST_F(LayoutToolTest, GeneratePrintsTheLayoutInConfigurationOrder)
{
    // The expected layout comes from the generator called in this process with the same seed, tile
    // count, width and height as the command line below.
    const Configuration layout = PerlinNoiseConfigurationGenerator().Configuration(83682, 144, 7, 4);
    const Outcome lines = Run({ "generate", "--seed", "83682", "--tiles", "144", "--width", "7", "--height", "4" });
    EXPECT_EQ(lines.status, 0) << lines.err;
    EXPECT_EQ(lines.err, "");
    EXPECT_EQ(lines.out, Lines(layout));

    // The same level again with "--name=value" in place of "--name value", so both spellings of an
    // option are covered.
    const Outcome json = Run({ "generate", "--seed=83682", "--tiles=144", "--width=7", "--height=4", "--json" });
    EXPECT_EQ(json.status, 0) << json.err;
    std::string expected = "{\n  \"positions\": [";
    for (std::size_t n = 0; n < layout.PositionList().size(); ++n) {
        const Position& p = layout.PositionList()[n];
        // The separator goes in front of each object: only a line break for the first, a comma and
        // a line break for the others. This leaves no comma after the last one.
        expected += std::string(n == 0 ? "\n    " : ",\n    ") + "{\"i\": " + std::to_string(p.i)
            + ", \"j\": " + std::to_string(p.j) + ", \"k\": " + std::to_string(p.k) + "}";
    }
    expected += "\n  ]\n}\n";
    EXPECT_EQ(json.out, expected);
}

TEST_F(LayoutToolTest, FromMapReadsAFileOrStandardInput)
{
    const std::string document = "{ \"map\" : [ [1.0], [1], [1e0] ] }\n";
    const std::string expected
        = Lines(PerlinNoiseConfigurationGenerator().MakeConfiguration({ { 1.0F }, { 1.0F }, { 1.0F } }, 64));
    // An empty expectation would let a tool that prints nothing pass. The three ways of writing 1
    // in the document must all read as the 1.0F used here.
    ASSERT_FALSE(expected.empty());
    const auto file = WriteFile("map.json", document);
    const Outcome fromFile = Run({ "from-map", "--tiles", "64", file.string() });
    EXPECT_EQ(fromFile.status, 0) << fromFile.err;
    EXPECT_EQ(fromFile.out, expected);
    // A "-" in place of the file name selects standard input, and it may stand before the options
    // as well as after them.
    const Outcome fromInput = Run({ "from-map", "-", "--tiles", "64" }, document);
    EXPECT_EQ(fromInput.status, 0) << fromInput.err;
    EXPECT_EQ(fromInput.out, expected);
    // These low values give a layout without positions. That is a valid result with status 0, and
    // the empty JSON array is printed on one line.
    const Outcome empty = Run({ "from-map", "--tiles", "64", "--json", "-" }, "{\"map\":[[0.1,0.2],[0.3,0.2]]}");
    EXPECT_EQ(empty.status, 0) << empty.err;
    EXPECT_EQ(empty.out, "{\n  \"positions\": []\n}\n");
}

TEST_F(LayoutToolTest, MapOutputReadsBackToTheSameLayout)
{
    // The printed floats must read back bit for bit, or the layout could differ.
    for (const int seed : { 83670, 5, -77 }) {
        // The map command takes no tile count, as the heights do not depend on one; it is given to
        // from-map in the second step. The seed -77 also shows that a value may begin with a minus
        // sign.
        const Outcome map = Run({ "map", "--seed", std::to_string(seed), "--width", "11", "--height", "6" });
        ASSERT_EQ(map.status, 0) << map.err;
        const Outcome fromMap = Run({ "from-map", "--tiles", "144", "-" }, map.out);
        ASSERT_EQ(fromMap.status, 0) << fromMap.err;
        // Going through the printed map has to give what the generator makes directly from the
        // seed.
        EXPECT_EQ(fromMap.out, Lines(PerlinNoiseConfigurationGenerator().Configuration(seed, 144, 11, 6))) << seed;
    }
}

TEST_F(LayoutToolTest, DealPrintsEveryTileInPairsAndWhetherTheDealWasComplete)
{
    const std::vector<std::string> deal
        = { "deal", "--seed", "83683", "--tiles", "144", "--width", "11", "--height", "6", "--deal-seed", "99" };
    const Outcome first = Run(deal);
    ASSERT_EQ(first.status, 0) << first.err;
    // The whole text is compared, so the faces, their order and the last line must all repeat.
    EXPECT_EQ(Run(deal).out, first.out) << "the same deal seed must give the same deal";

    std::vector<std::string> lines = SplitLines(first.out);
    ASSERT_FALSE(lines.empty());
    // The last line tells whether the deal was complete. It is taken off so that the remaining
    // lines are one for each tile.
    const std::string last = lines.back();
    lines.pop_back();
    // Either answer is accepted; the test fixes the form of the line, not how this deal turns out.
    EXPECT_TRUE(last == "complete: true" || last == "complete: false") << last;

    const Configuration layout = PerlinNoiseConfigurationGenerator().Configuration(83683, 144, 11, 6);
    ASSERT_EQ(static_cast<int>(lines.size()), layout.Size());
    std::map<std::pair<int, int>, int> faces;
    Configuration dealt;
    for (const std::string& line : lines) {
        std::istringstream fields(line);
        int i = 0, j = 0, k = 0, group = 0, subtile = 0;
        ASSERT_TRUE(fields >> i >> j >> k >> group >> subtile) << line;
        // Collecting the positions apart from the faces lets the two be checked separately: where
        // the tiles lie, and how often a face occurs.
        dealt.Add(Position(i, j, k));
        ++faces[{ group, subtile }];
    }
    // With as many lines as the layout has positions, finding each position among the dealt ones
    // also rules out strays and repeats: a position given twice would leave another one missing.
    for (const auto& p : layout.PositionList())
        EXPECT_TRUE(dealt.Contains(p)) << p.ToString();
    // A face on one or three tiles would leave a tile without a partner.
    for (const auto& [face, count] : faces)
        EXPECT_TRUE(count == 2 || count == 4) << face.first << "/" << face.second << " on " << count;

    const Outcome json = Run({ "deal", "--seed", "1", "--tiles", "64", "--width", "7", "--height", "4", "--json" });
    ASSERT_EQ(json.status, 0) << json.err;
    EXPECT_NE(json.out.find("\"groupId\": "), std::string::npos);
    EXPECT_TRUE(json.out.ends_with("],\n  \"complete\": true\n}\n")
        || json.out.ends_with("],\n  \"complete\": false\n}\n"))
        << json.out;
}

// The board a deal's lines describe.
Arrangement BoardFromDeal(const std::string& deal)
{
    // A line that does not begin with five integers, such as the closing "complete: true", is
    // skipped, so the output of deal can be passed in whole.
    TileMapping mapping;
    for (const std::string& line : SplitLines(deal)) {
        std::istringstream fields(line);
        int i = 0, j = 0, k = 0, group = 0, subtile = 0;
        if (fields >> i >> j >> k >> group >> subtile)
            mapping.set(Position(i, j, k), std::make_shared<Tile>(Type(group, subtile, "")));
    }
    // The names of the types are left empty here and in ReplayOrder, so the faces compared there
    // can differ only in group and subtile.
    return Arrangement(std::move(mapping));
}

// Plays the pairs of solve's order lines on the board; empty when they clear it.
std::string ReplayOrder(Arrangement board, const std::vector<std::string>& pairs)
{
    // The board is a copy owned by this function, and each accepted pair is taken off it. A later
    // pair is therefore judged on what the earlier ones left, which makes the order of the lines
    // matter. The first pair that breaks a rule ends the replay, and its line is part of the
    // returned message.
    for (const std::string& line : pairs) {
        std::istringstream fields(line);
        int i1 = 0, j1 = 0, k1 = 0, i2 = 0, j2 = 0, k2 = 0, group = 0, subtile = 0;
        if (!(fields >> i1 >> j1 >> k1 >> i2 >> j2 >> k2 >> group >> subtile))
            return "unreadable pair " + line;
        const Position p1(i1, j1, k1), p2(i2, j2, k2);
        const Type face(group, subtile, "");
        const TilePtr* t1 = board.Mapping().find(p1);
        const TilePtr* t2 = board.Mapping().find(p2);
        // The null checks come first because the later terms look at the tiles. Comparing the
        // positions stops a tile from being paired with itself, which the face checks alone would
        // let through.
        if (t1 == nullptr || t2 == nullptr || p1 == p2 || !((*t1)->Type() == face) || !((*t2)->Type() == face))
            return "not a pair on the board: " + line;
        // Both tiles must be free before either is taken: a tile that becomes free only once its
        // partner is gone does not count.
        if (!board.CurrentConfiguration().IsAvailable(p1) || !board.CurrentConfiguration().IsAvailable(p2))
            return "not free: " + line;
        board.Match(std::make_shared<Match>(p1, p2, face));
    }
    // Legal moves are not enough; the pairs must also leave nothing behind. An empty result means
    // success, so a failing comparison prints the reason.
    return board.IsEmpty() ? "" : std::to_string(board.Tiles().size()) + " tiles left";
}

TEST_F(LayoutToolTest, SolveReadsADealOrDealsOneAndPrintsAWinningOrder)
{
    const std::vector<std::string> level = { "--seed", "83682", "--tiles", "144", "--width", "11", "--height", "6" };
    // Puts the level options between a command and its further arguments, so that deal and solve
    // are sure to be asked for the same level.
    const auto with = [&level](std::vector<std::string> head, const std::vector<std::string>& tail) {
        head.insert(head.end(), level.begin(), level.end());
        head.insert(head.end(), tail.begin(), tail.end());
        return head;
    };
    const Outcome deal = Run(with({ "deal" }, { "--deal-seed", "5" }));
    ASSERT_EQ(deal.status, 0) << deal.err;

    const Outcome solved = Run({ "solve", "-" }, deal.out);
    ASSERT_EQ(solved.status, 0) << solved.err;
    EXPECT_EQ(solved.err, "");
    std::vector<std::string> lines = SplitLines(solved.out);
    ASSERT_GE(lines.size(), 2U);
    EXPECT_EQ(lines[0], "verdict: clearable");
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
    // The number of nodes is left open, as it depends on how the search goes.
    EXPECT_EQ(lines[1].rfind("nodes: ", 0), 0U) << lines[1];
    // What remains after the verdict and the node count is the order, one pair on each line.
    lines.erase(lines.begin(), lines.begin() + 2);
    // 144 tiles make 72 pairs.
    EXPECT_EQ(lines.size(), 72U);
    // The order is checked by playing it, not against a fixed list, so any winning order would
    // pass.
    EXPECT_EQ(ReplayOrder(BoardFromDeal(deal.out), lines), "");

    // Dealt by solve itself, or read from the deal's JSON form: the same board, the same answer.
    EXPECT_EQ(Run(with({ "solve" }, { "--deal-seed", "5" })).out, solved.out);
    const Outcome dealJson = Run(with({ "deal" }, { "--deal-seed", "5", "--json" }));
    const auto file = WriteFile("deal.json", dealJson.out);
    EXPECT_EQ(Run({ "solve", file.string() }).out, solved.out);

    const Outcome json = Run({ "solve", "-", "--json" }, deal.out);
    ASSERT_EQ(json.status, 0) << json.err;
    EXPECT_EQ(json.out.rfind("{\n  \"verdict\": \"clearable\",\n  \"nodes\": ", 0), 0U) << json.out;
    std::size_t pairs = 0;
    // Each pair has one "p1" key, so counting the key counts the pairs. Starting at + 1 moves the
    // search past the match just found.
    for (std::size_t at = json.out.find("\"p1\""); at != std::string::npos; at = json.out.find("\"p1\"", at + 1))
        ++pairs;
    EXPECT_EQ(pairs, 72U);
    EXPECT_TRUE(json.out.ends_with("}\n  ]\n}\n")) << json.out;
}

TEST_F(LayoutToolTest, SolveTellsALostBoardAndABudgetRunOut)
{
    // Each tile of a tower lies on the other tower's partner; the free pair beside them
    // does not help.
    const std::string lost = "0 0 0 10 0\n0 0 1 0 0\n4 0 0 0 0\n4 0 1 10 0\n8 0 0 20 0\n12 0 0 20 0\ncomplete: false\n";
    // At i 0 group 10 lies under group 0, and at i 4 group 0 lies under group 10. The tops, 0 and
    // 10, do not match, and removing the two tiles of group 20 at i 8 and 12 uncovers nothing. A
    // lost board is an answer and not an error, so the status is 0.
    const Outcome text = Run({ "solve", "-" }, lost);
    EXPECT_EQ(text.status, 0) << text.err;
    EXPECT_EQ(text.out.rfind("verdict: cannot be cleared\nnodes: ", 0), 0U) << text.out;
    // Just the verdict and the node count: without a solution no order lines follow.
    EXPECT_EQ(SplitLines(text.out).size(), 2U) << text.out;
    const Outcome json = Run({ "solve", "--json", "-" }, lost);
    EXPECT_EQ(json.out.rfind("{\n  \"verdict\": \"cannot-be-cleared\",", 0), 0U) << json.out;
    EXPECT_TRUE(json.out.ends_with("\"order\": []\n}\n")) << json.out;

    // A deal without tiles is already cleared. The start position still counts as one node, and
    // there is no order to print.
    const Outcome empty = Run({ "solve", "-" }, "complete: true\n");
    EXPECT_EQ(empty.out, "verdict: clearable\nnodes: 1\n");

    // This is the deal that the test above finds clearable, so the verdict "unknown" comes from
    // the budget of one node alone. Running out of budget also ends with status 0.
    const Outcome cut = Run({ "solve", "--seed", "83682", "--tiles", "144", "--width", "11", "--height", "6",
        "--deal-seed", "5", "--nodes", "1", "--json" });
    EXPECT_EQ(cut.status, 0) << cut.err;
    EXPECT_EQ(cut.out, "{\n  \"verdict\": \"unknown\",\n  \"nodes\": 1,\n  \"order\": []\n}\n");
}

TEST_F(LayoutToolTest, RateIsRepeatableAndGivesShares)
{
    const std::vector<std::string> rate
        = { "rate", "--seed", "83683", "--tiles", "96", "--width", "7", "--height", "4", "--trials", "20" };
    const Outcome first = Run(rate);
    ASSERT_EQ(first.status, 0) << first.err;
    // No seed for the trials is passed, so the tool must get the same random choices in each run
    // by itself.
    EXPECT_EQ(Run(rate).out, first.out);

    // The names in the order in which they are printed; line n is expected to start with entry n.
    const std::vector<std::string> names
        = { "tiles", "trials", "cleared", "freePairsPerMove", "tilesTaken", "pairsWhileClearable", "clearableDeals", "unknown" };
    const std::vector<std::string> lines = SplitLines(first.out);
    ASSERT_EQ(lines.size(), names.size()) << first.out;
    std::map<std::string, double> values;
    for (std::size_t n = 0; n < names.size(); ++n) {
        ASSERT_EQ(lines[n].rfind(names[n] + ": ", 0), 0U) << lines[n];
        // The 2 skips the colon and the space after the name: "trials: 20" leaves "20".
        values[names[n]] = std::stod(lines[n].substr(names[n].size() + 2));
    }
    // Compared with the size of the generated layout, not with the 96 that was asked for.
    EXPECT_EQ(values["tiles"], PerlinNoiseConfigurationGenerator().Configuration(83683, 96, 7, 4).Size());
    EXPECT_EQ(values["trials"], 20);
    for (const char* share : { "cleared", "tilesTaken", "pairsWhileClearable", "clearableDeals" }) {
        EXPECT_GE(values[share], 0.0) << share;
        EXPECT_LE(values[share], 1.0) << share;
    }
    // A play that cleared the board had it clearable all the way; a play takes at least
    // the pairs it took while the board was clearable.
    EXPECT_LE(values["cleared"], values["pairsWhileClearable"]);
    EXPECT_LE(values["pairsWhileClearable"], values["tilesTaken"]);
    EXPECT_GE(values["freePairsPerMove"], 1.0);

    std::vector<std::string> asJson = rate;
    asJson.push_back("--json");
    const Outcome json = Run(asJson);
    ASSERT_EQ(json.status, 0) << json.err;
    for (std::size_t n = 0; n < names.size(); ++n) {
        // The value is taken as text from the plain output, so the JSON form has to write the
        // number with the same digits. This works across two runs only because rating is
        // repeatable.
        const std::string value = lines[n].substr(names[n].size() + 2);
        EXPECT_NE(json.out.find("\"" + names[n] + "\": " + value), std::string::npos) << names[n] << json.out;
    }
}

TEST_F(LayoutToolTest, HelpExplainsEveryCommandAndOption)
{
    // In the second call the value of --seed is not a number. Asking for help wins over that
    // error, so the status is 0 and nothing goes to standard error.
    const std::vector<std::vector<std::string>> asks = { { "--help" }, { "generate", "--seed", "x", "-h" } };
    for (const auto& arguments : asks) {
        const Outcome help = Run(arguments);
        EXPECT_EQ(help.status, 0);
        EXPECT_EQ(help.err, "");
        for (const char* word : { "generate", "from-map", "deal", "map", "solve", "rate", "--seed", "--tiles", "--width",
                 "--height", "--deal-seed", "--nodes", "--trials", "--json", "--help", "cannot-be-cleared",
                 "pairsWhileClearable", "Exit status" })
            EXPECT_NE(help.out.find(word), std::string::npos) << word;
    }
}

// One wrong call for the table below: the command line, what the tool finds on standard input, and
// the expected complaint. The input matters only where the arguments make the tool read it.
struct BadCase {
    std::vector<std::string> arguments;
    std::string input;
    // A fragment the one line on standard error must contain.
    std::string message;
};

// The level options of a good call with one of them replaced (or dropped, for an empty
// value) and extra arguments appended.
std::vector<std::string> LevelWith(const std::string& command, const std::string& option, const std::string& value,
    const std::vector<std::string>& extra = {})
{
    // The option is left out only for the text "<drop>". An empty value is passed on as an empty
    // argument, which is a case of its own: --seed followed by "" must be refused as not being an
    // integer.
    std::vector<std::string> arguments { command };
    const std::vector<std::pair<std::string, std::string>> level
        = { { "--seed", "1" }, { "--tiles", "64" }, { "--width", "7" }, { "--height", "4" } };
    for (const auto& [name, good] : level) {
        // An option that is none of the four, such as "", matches nothing here and leaves the good
        // level as it is. Cases that only add arguments make use of this.
        if (name != option) {
            arguments.push_back(name);
            arguments.push_back(good);
        } else if (value != "<drop>") {
            arguments.push_back(name);
            arguments.push_back(value);
        }
    }
    // The extra arguments come last, so a lone "--seed" among them really is the end of the
    // command line and has no value after it.
    arguments.insert(arguments.end(), extra.begin(), extra.end());
    return arguments;
}

// Reads the map from standard input, so a case built on this needs only its document and the
// message.
std::vector<std::string> FromInput()
{
    return { "from-map", "--tiles", "4", "-" };
}

TEST_F(LayoutToolTest, BadInputGivesOneLineOnStandardErrorAndStatusTwo)
{
    // Nothing creates this file, and the directory is new for this test, so opening it has to
    // fail.
    const std::string missingFile = (directory / "absent.json").string();
    // Names and values with line breaks and control characters are echoed escaped.
    const std::string oddFile = WriteFile("bad\nmap.json", "[[1]]").string();
    // The name as the message should show it: in single quotes, with the line break written as a
    // backslash and an n. Printed raw, it would split the message over two lines.
    const std::string oddFileShown = "'" + directory.string() + "/bad\\nmap.json'";
    // Several rows sit just outside a limit: 2147483648 is one more than the largest 32-bit
    // integer, 18446744073709551616 is 2 to the power 64, and 1e39 is above the largest float,
    // about 3.4e38. Lines and columns count from 1, and the column is that of the offending value:
    // in "  [x]]}" the x is in column 4. A message fragment leaves out what its case is not about,
    // so a row may give only the middle of the line.
    const std::vector<BadCase> cases = {
        { {}, "", "missing command" },
        { { "grow" }, "", "unknown command 'grow'" },
        { LevelWith("generate", "--seed", "<drop>"), "", "generate needs --seed" },
        { LevelWith("generate", "--tiles", "<drop>"), "", "generate needs --tiles" },
        { LevelWith("deal", "--height", "<drop>"), "", "deal needs --height" },
        { LevelWith("generate", "--seed", "abc"), "", "--seed must be an integer" },
        { LevelWith("generate", "--seed", "2147483648"), "", "--seed must be an integer from -2147483648 to 2147483647" },
        { LevelWith("generate", "--seed", "1.5"), "", "--seed must be an integer" },
        { LevelWith("generate", "--seed", ""), "", "--seed must be an integer" },
        { LevelWith("generate", "--seed", "0x10"), "", "--seed must be an integer" },
        { LevelWith("generate", "--width", "0"), "", "--width must be an integer from 1 to 256, not '0'" },
        { LevelWith("generate", "--height", "-3"), "", "--height must be an integer from 1 to 256, not '-3'" },
        { LevelWith("generate", "--width", "257"), "", "--width must be an integer from 1 to 256" },
        { LevelWith("generate", "--tiles", "0"), "", "--tiles must be an integer from 1" },
        { LevelWith("generate", "--tiles", " 5"), "", "--tiles must be an integer" },
        { LevelWith("generate", "--tiles", "+5"), "", "--tiles must be an integer" },
        { LevelWith("generate", "", "", { "--colour", "red" }), "", "unknown option '--colour' for generate" },
        { LevelWith("generate", "", "", { "--deal-seed", "1" }), "", "unknown option '--deal-seed' for generate" },
        { LevelWith("generate", "", "", { "--seed", "2" }), "", "--seed given twice" },
        { LevelWith("generate", "--seed", "<drop>", { "--seed" }), "", "--seed needs a value" },
        { LevelWith("generate", "", "", { "extra" }), "", "unexpected argument 'extra'" },
        { LevelWith("generate", "", "", { "--json=yes" }), "", "--json takes no value" },
        { LevelWith("map", "--tiles", "<drop>", { "--tiles", "4" }), "", "unknown option '--tiles' for map" },
        { LevelWith("deal", "--tiles", "169"), "", "--tiles must be an integer from 1 to 168" },
        { LevelWith("deal", "", "", { "--deal-seed", "-1" }), "", "--deal-seed must be an integer from 0" },
        { LevelWith("deal", "", "", { "--deal-seed", "18446744073709551616" }), "", "--deal-seed must be an integer" },
        { { "from-map", "--tiles", "4" }, "", "from-map needs a FILE" },
        { { "from-map", "--tiles", "4", "a.json", "b.json" }, "", "unexpected argument 'b.json'" },
        { { "from-map", "--tiles", "4", missingFile }, "", "cannot read '" + missingFile + "'" },
        { { "from-map", "--tiles", "4", "/" }, "", "cannot read '/'" },
        { { "from-map", "--tiles", "4", oddFile }, "", oddFileShown + ": line 1, column 1: expected '{'" },
        { { "from-map", "--tiles", "4", oddFile + "\r\n" }, "", "cannot read " + oddFileShown.substr(0, oddFileShown.size() - 1) + "\\r\\n'" },
        { { "gr\now" }, "", "unknown command 'gr\\now'" },
        { LevelWith("generate", "--seed", "1\n2"), "", "--seed must be an integer from -2147483648 to 2147483647, not '1\\n2'" },
        { LevelWith("deal", "", "", { "--deal-seed", "\x1B[2J" }), "", "not '\\x1B[2J'" },
        { LevelWith("generate", "", "", { "--col\nour" }), "", "unknown option '--col\\nour' for generate" },
        { LevelWith("generate", "", "", { "ex'tra\n" }), "", "unexpected argument 'ex\\'tra\\n'" },
        { FromInput(), "", "standard input: end of input: expected '{'" },
        { FromInput(), "[[1]]", "line 1, column 1: expected '{'" },
        { FromInput(), "{\"map\": []}", "the map is empty" },
        { FromInput(), "{\"map\": [[]]}", "a column is empty" },
        { FromInput(), "{\"map\": [[1, 2], [3]]}", "must be a rectangle" },
        { FromInput(), "{\"map\": [[1, \"2\"]]}", "expected a number" },
        { FromInput(), "{\"map\": [[1, null]]}", "expected a number" },
        { FromInput(), "{\"map\": [[1, 02]]}", "',' or ']' after a number" },
        { FromInput(), "{\"map\": [[1, .5]]}", "expected a number" },
        { FromInput(), "{\"map\": [[1, 1.]]}", "expected digits after the decimal point" },
        { FromInput(), "{\"map\": [[1, 1e]]}", "expected digits in the exponent" },
        { FromInput(), "{\"map\": [[1, 1e39]]}", "out of single-precision range" },
        { FromInput(), "{\"map\": [[1, -1e39]]}", "out of single-precision range" },
        { FromInput(), "{\"map\": [[1, 1e400]]}", "out of single-precision range" },
        { FromInput(), "{\"map\": [[1, 0.001e99999999999999999999]]}", "out of single-precision range" },
        { FromInput(), "{\"map\": [[1, 10000000000000000000000000000000000000000e-1]]}", "out of single-precision range" },
        { FromInput(), "{\"map\": [[1,]]}", "expected a number" },
        { FromInput(), "{\"map\": [[1]]", "expected '}'" },
        { FromInput(), "{\"map\": [[1]]} {}", "unexpected text after the document" },
        { FromInput(), "{\"map\": [[1]], \"map\": [[2]]}", "unexpected second key" },
        { FromInput(), "{\"maps\": [[1]]}", "unexpected key 'maps'" },
        { FromInput(), "{\"ma\x7Fp\xE2\x80\xA8\": [[1]]}", "unexpected key 'ma\\x7Fp\\u2028'" },
        { FromInput(), "{\"map\": [1, 2]}", "'[' to open a column" },
        { FromInput(), "{\"map\":\n [[1],\n  [x]]}", "line 3, column 4: expected a number" },
        { { "solve" }, "", "solve needs a FILE, or --seed" },
        { { "solve", "--seed", "1" }, "", "solve needs a FILE, or --tiles" },
        { { "solve", "-", "--seed", "1" }, "", "solve takes a FILE or the level options, not both" },
        { LevelWith("solve", "", "", { "deal.txt" }), "", "not both" },
        { LevelWith("solve", "--tiles", "169"), "", "--tiles must be an integer from 1 to 168" },
        { { "solve", "-", "--nodes", "0" }, "", "--nodes must be an integer from 1 to 1000000000000, not '0'" },
        { { "solve", "-", "--trials", "5" }, "", "unknown option '--trials' for solve" },
        { LevelWith("generate", "", "", { "--nodes", "5" }), "", "unknown option '--nodes' for generate" },
        { LevelWith("rate", "", "", { "--trials", "0" }), "", "--trials must be an integer from 1 to 1000000" },
        { LevelWith("rate", "", "", { "-" }), "", "unexpected argument '-'" },
        { { "solve", "-" }, " \n", "standard input: end of input: no deal" },
        { { "solve", "-" }, "0 0 0 1 0\n1 2 3\n", "line 2, column 1: expected five integers \"i j k groupId subtileId\", not '1 2 3'" },
        { { "solve", "-" }, "0 0 0 1 0\n0 0 0 2 0\n", "line 2, column 1: position (0,0,0) given twice" },
        { { "solve", "-" }, "0 0 0 1 +0\n", "expected five integers" },
        { { "solve", "-" }, "0 0 0 1 2147483648\n", "expected five integers" },
        { { "solve", "-" }, "complete: true\n0 0 0 1 0\n", "after the \"complete:\" line" },
        { { "solve", "-" }, "complete: yes\n", "expected \"complete: true\" or \"complete: false\"" },
        { { "solve", "-" }, "{\"tiles\": [{\"i\": 0, \"j\": 0, \"k\": 0, \"groupId\": 1}]}", "a tile without \"subtileId\"" },
        { { "solve", "-" }, "{\"tiles\": [{\"i\": 0.5, \"j\": 0}]}", "column 18: \"i\" must be an integer" },
        { { "solve", "-" }, "{\"tiles\": [{\"i\": 01}]}", "\"i\" must be an integer" },
        { { "solve", "-" }, "{\"tiles\": [{\"i\": 0, \"i\": 0}]}", "\"i\" given twice" },
        { { "solve", "-" }, "{\"tiles\": [], \"extra\": 1}", "unexpected key 'extra'" },
        { { "solve", "-" }, "{\"tiles\": [], \"tiles\": []}", "\"tiles\" given twice" },
        { { "solve", "-" }, "{\"complete\": true}", "the document has no \"tiles\"" },
        { { "solve", "-" }, "{\"tiles\": []} x", "unexpected text after the document" },
        { { "solve", "-" }, "{\"tiles\": [}", "expected '{' to open a tile" },
    };
    for (const BadCase& c : cases) {
        std::string shown;
        for (const auto& a : c.arguments)
            shown += "'" + a + "' ";
        // Adds the arguments and the input to any failure reported in this pass of the loop;
        // without it, a failure would not tell which row it belongs to.
        SCOPED_TRACE(shown + "<<< " + c.input);
        const Outcome outcome = Run(c.arguments, c.input);
        EXPECT_EQ(outcome.status, 2);
        // Errors must leave standard output empty, so that a program reading it never gets half a
        // layout.
        EXPECT_EQ(outcome.out, "");
        // This one ends the whole test, so later rows are not tried once a message is missing. The
        // other checks report and go on.
        ASSERT_FALSE(outcome.err.empty());
        // Exactly one line break also proves the escaping: one echoed raw from a file name, option
        // or key would raise the count.
        EXPECT_EQ(std::count(outcome.err.begin(), outcome.err.end(), '\n'), 1) << outcome.err;
        EXPECT_EQ(outcome.err.rfind("quillory-layout: ", 0), 0U) << outcome.err;
        EXPECT_NE(outcome.err.find(c.message), std::string::npos) << outcome.err;
    }
}

TEST_F(LayoutToolTest, ExtremeButValidInputStillWorks)
{
    // 1e-50 is too small for a float but not for a double, and 3.4e38 is just below the largest
    // float. Such values must be accepted, unlike 1e39 in the table of bad input.
    const Outcome tiny = Run(FromInput(), "{\"map\": [[1e-50, -0.0, 3.4e38, -3.4e38]]}");
    EXPECT_EQ(tiny.status, 0) << tiny.err;
    // Too small even for a double, these are zero.
    const Outcome tinier = Run({ "from-map", "--tiles", "64", "-" },
        "{\"map\": [[1e-400, 1, 1], [1, -1e-400, 1], [1, 0.0001e-99999999999999999999, 1], [1, 1, 1000e-1000]]}");
    EXPECT_EQ(tinier.status, 0) << tinier.err;
    // The same map with plain zeros, one of them negative, where the tiny numbers stood. Equal
    // layouts show that those were read as zero and not refused.
    const Outcome zeros = Run({ "from-map", "--tiles", "64", "-" }, "{\"map\": [[0, 1, 1], [1, -0, 1], [1, 0, 1], [1, 1, 0]]}");
    EXPECT_EQ(tinier.out, zeros.out);
    // The smallest seed, the largest tile count and the largest width and height together. The
    // limit of 168 tiles applies to deal and solve but not to generate, so this is a valid call;
    // only its success and some output are checked, not the layout.
    const Outcome large = Run(
        { "generate", "--seed", "-2147483648", "--tiles", "2147483647", "--width", "256", "--height", "256" });
    EXPECT_EQ(large.status, 0) << large.err;
    EXPECT_FALSE(large.out.empty());
}

} // namespace
