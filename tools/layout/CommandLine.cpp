/*
 * Turns the layout tool's arguments into a LayoutOptions, or throws a UsageError with a message
 * for the user. A static table says for each command which options it must or may have and how it
 * treats a file. Parse works in stages: help, the command word, a pass that collects options and
 * files as plain text, checks on the combination, and last the conversion of each value. Because
 * conversion comes last, a missing option is reported before a malformed number.
 */
#include "tools/layout/CommandLine.h"

#include "base/UntrustedText.h"
#include "tools/layout/UsageError.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace Korvanel::Games::Quillory::Tools::Layout {

namespace {

// What a command takes besides its options: nothing, a FILE, or a FILE in place of the
// level options.
enum class FileUse { None, Required, OrLevel };

// One row of the command table. An option in neither list is refused for that command, even if
// another command takes it. The views point at string literals, so they stay valid for the whole
// run.
struct CommandSpec {
    LayoutCommand command;
    std::vector<std::string_view> required;
    std::vector<std::string_view> optional;
    FileUse file;
};

// The options that make a level and its deal.
const std::vector<std::string_view>& LevelOptions()
{
    // Static so that the returned reference outlives the call. The order matters to users: the
    // first absent option in this list is the one the error names.
    static const std::vector<std::string_view> level { "--seed", "--tiles", "--width", "--height" };
    return level;
}

// The single place that decides what each command accepts. A new option needs its name here and a
// branch in Parse's final loop; without the branch it would be accepted and then ignored.
const std::map<std::string_view, CommandSpec>& Commands()
{
    static const std::map<std::string_view, CommandSpec> commands {
        { "generate", { LayoutCommand::Generate, LevelOptions(), { "--json" }, FileUse::None } },
        { "from-map", { LayoutCommand::FromMap, { "--tiles" }, { "--json" }, FileUse::Required } },
        { "deal", { LayoutCommand::Deal, LevelOptions(), { "--deal-seed", "--json" }, FileUse::None } },
        { "map", { LayoutCommand::Map, { "--seed", "--width", "--height" }, { "--json" }, FileUse::None } },
        { "solve",
            { LayoutCommand::Solve, {}, { "--seed", "--tiles", "--width", "--height", "--deal-seed", "--nodes", "--json" },
                FileUse::OrLevel } },
        { "rate", { LayoutCommand::Rate, LevelOptions(), { "--trials", "--deal-seed", "--nodes", "--json" }, FileUse::None } },
    };
    return commands;
}

// Commands that put faces on a layout, which caps --tiles at MaxDealtTiles. The others may ask for
// any positive 32-bit count.
bool Deals(LayoutCommand command)
{
    return command == LayoutCommand::Deal || command == LayoutCommand::Solve || command == LayoutCommand::Rate;
}

bool Contains(const std::vector<std::string_view>& list, std::string_view name)
{
    return std::find(list.begin(), list.end(), name) != list.end();
}

// The whole text as a decimal integer: no sign other than a leading '-', no spaces, no
// other bases.
template <typename Integer>
bool ParseWhole(const std::string& text, Integer& value)
{
    // from_chars stops at the first character it cannot use, so comparing its end with the end of
    // the text is what refuses "12x". It also refuses "+5" and leading spaces, reports overflow as
    // an error, and takes a minus sign only for signed types.
    const char* first = text.data();
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(first, last, value);
    return error == std::errc() && end == last && !text.empty();
}

// Parses in 64 bits and narrows only after the range check, so 2147483648 is read correctly and
// then refused rather than wrapping. The caller must pass limits that fit in 32 bits, or the final
// cast could change the value.
std::int32_t ParseInt32(const std::string& option, const std::string& text, std::int64_t min, std::int64_t max)
{
    std::int64_t value = 0;
    if (!ParseWhole(text, value) || value < min || value > max) {
        throw UsageError(option + " must be an integer from " + std::to_string(min) + " to " + std::to_string(max)
            + ", not " + Base::UntrustedText::Quote(text));
    }
    return static_cast<std::int32_t>(value);
}

// The unsigned counterpart, for values that may need all 64 bits. The default limits accept the
// full range, and "-1" fails in ParseWhole instead of turning into a huge number.
std::uint64_t ParseUInt64(const std::string& option, const std::string& text, std::uint64_t min = 0,
    std::uint64_t max = std::numeric_limits<std::uint64_t>::max())
{
    std::uint64_t value = 0;
    if (!ParseWhole(text, value) || value < min || value > max) {
        throw UsageError(option + " must be an integer from " + std::to_string(min) + " to " + std::to_string(max)
            + ", not " + Base::UntrustedText::Quote(text));
    }
    return value;
}

} // namespace

// Expects the arguments without the program name, since the first one is read as the command.
// Checks run in a fixed order and the first failure throws, so a caller gets either complete
// options or one message.
LayoutOptions CommandLine::Parse(const std::vector<std::string>& arguments)
{
    LayoutOptions options;
    // Help is looked for anywhere and before any other check, so it works after an unknown command
    // or an incomplete one. Even a --help standing where an option's value belongs counts. The
    // options go back with their defaults.
    if (std::find_if(arguments.begin(), arguments.end(), [](const std::string& a) { return a == "--help" || a == "-h"; })
        != arguments.end())
        return options;
    // The command names are spelled out here, so a new row in the table needs this text changed
    // too.
    if (arguments.empty())
        throw UsageError("missing command: generate, from-map, deal, map, solve or rate (try --help)");

    const auto found = Commands().find(arguments.front());
    if (found == Commands().end())
        throw UsageError("unknown command " + Base::UntrustedText::Quote(arguments.front()) + " (try --help)");
    const std::string command(found->first);
    const CommandSpec& spec = found->second;
    options.command = spec.command;

    // The transparent comparison lets the checks below look up a string_view directly in a map
    // with string keys.
    std::map<std::string, std::string, std::less<>> values;
    std::vector<std::string> files;
    for (std::size_t n = 1; n < arguments.size(); ++n) {
        const std::string& argument = arguments[n];
        // "-" alone names standard input; anything else starting with "--" is an option.
        if (argument.rfind("--", 0) != 0) {
            files.push_back(argument);
            continue;
        }
        std::string name = argument;
        // Optional rather than empty text, so that "--json=" is still seen as having been given a
        // value and "--seed=" does not swallow the next argument.
        std::optional<std::string> value;
        // Splits at the first '=', so any later ones stay in the value.
        if (const auto equals = argument.find('='); equals != std::string::npos) {
            name = argument.substr(0, equals);
            value = argument.substr(equals + 1);
        }
        if (!Contains(spec.required, name) && !Contains(spec.optional, name))
            throw UsageError("unknown option " + Base::UntrustedText::Quote(name) + " for " + command + " (try --help)");
        // Tested before the value is fetched, so a repeat is an error even when both values agree.
        if (values.contains(name))
            throw UsageError(name + " given twice");
        if (name == "--json") {
            if (value)
                throw UsageError("--json takes no value");
            // A flag has no text to keep; being present in the map is what counts.
            values.emplace(name, "");
            continue;
        }
        if (!value) {
            if (n + 1 >= arguments.size())
                throw UsageError(name + " needs a value");
            // Moves the loop index past the value so it is not read again as an argument. It is
            // taken even when it starts with dashes: "--seed -5" works, while "--tiles --json"
            // fails later as a bad number.
            value = arguments[++n];
        }
        values.emplace(name, *value);
    }

    // Does nothing for solve, whose required list is empty because its needs depend on whether a
    // file was given; that is settled below.
    for (const std::string_view required : spec.required) {
        if (!values.contains(required))
            throw UsageError(command + " needs " + std::string(required) + " (try --help)");
    }
    if (spec.file == FileUse::None && !files.empty())
        throw UsageError("unexpected argument " + Base::UntrustedText::Quote(files.front()));
    // Commands that take no file have already thrown for the first one, so this concerns only
    // those that accept one. The second file is the surplus one and is named.
    if (files.size() > 1)
        throw UsageError("unexpected argument " + Base::UntrustedText::Quote(files[1]));
    if (spec.file == FileUse::Required && files.empty())
        throw UsageError(command + " needs a FILE, or - for standard input");
    // Exactly one source for the board: without a file all four level options must be there, and
    // with one none may be. The options --nodes and --json fit either form.
    if (spec.file == FileUse::OrLevel) {
        for (const std::string_view level : LevelOptions()) {
            if (files.empty() && !values.contains(level))
                throw UsageError(command + " needs a FILE, or " + std::string(level) + " with the other level options (try --help)");
        }
        // Written out rather than taken from LevelOptions because --deal-seed, though never
        // required, also has no meaning for a deal that is read from a file.
        for (const std::string_view level : { "--seed", "--tiles", "--width", "--height", "--deal-seed" }) {
            if (!files.empty() && values.contains(level))
                throw UsageError(command + " takes a FILE or the level options, not both");
        }
    }
    if (!files.empty())
        options.file = files.front();
    // Defaults go in before the loop below, so a value the user gave overwrites them. Set
    // afterwards, they would undo it.
    if (spec.command == LayoutCommand::Solve || spec.command == LayoutCommand::Rate)
        options.nodes = DefaultNodes;
    if (spec.command == LayoutCommand::Rate)
        options.trials = DefaultTrials;

    // Held in 64 bits to match ParseInt32's limits.
    constexpr std::int64_t IntMin = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t IntMax = std::numeric_limits<std::int32_t>::max();
    // Runs in the map's name order, not the order typed, so with both --width 0 and --height 0 the
    // message is about --height. Each branch sets its own field, so the order does not affect the
    // result. Unknown names were refused earlier, which is why there is no final else.
    for (const auto& [name, value] : values) {
        if (name == "--seed")
            options.seed = ParseInt32(name, value, IntMin, IntMax);
        else if (name == "--tiles")
            options.tiles = ParseInt32(name, value, 1, Deals(spec.command) ? MaxDealtTiles : IntMax);
        else if (name == "--width")
            options.width = ParseInt32(name, value, 1, MaxBoardSide);
        else if (name == "--height")
            options.height = ParseInt32(name, value, 1, MaxBoardSide);
        else if (name == "--deal-seed")
            options.dealSeed = ParseUInt64(name, value);
        else if (name == "--nodes")
            options.nodes = ParseUInt64(name, value, 1, MaxNodes);
        else if (name == "--trials")
            options.trials = ParseInt32(name, value, 1, MaxTrials);
        else if (name == "--json")
            options.json = true;
    }
    return options;
}

std::string CommandLine::Help()
{
    // A raw string, printed exactly as laid out here, indentation included. The limits and
    // defaults in it are plain text, so changing a constant such as MaxBoardSide or DefaultTrials
    // means editing the matching number by hand.
    return R"(usage: quillory-layout COMMAND [OPTIONS]

Makes the layouts of Quillory's boards from level data, exactly as the game does, so that
developers, the preview tools and the tests can look at them.

Commands:
  generate --seed S --tiles N --width W --height H
      Grows the layout of a level and prints its positions in configuration order, one
      "i j k" per line (i column, j row, k layer; a tile spans two units of i and j; the
      layout is symmetric about i = W).
  from-map --tiles N FILE
      Reads a ready height map from FILE ("-" for standard input), a JSON document
      {"map": [[...], ...]} indexed map[x][y] (x over the width, y over the height; values
      are read as single-precision floats, normally 0 to 1), and prints the layout made
      from it, trimmed to at most N tiles, as generate does.
  deal --seed S --tiles N --width W --height H [--deal-seed D]
      Grows the layout, deals faces onto it and prints every tile in the board's map
      order, one "i j k groupId subtileId" per line, then "complete: true" when every draw
      of the deal found a second free position (the dealt order then clears the board) or
      "complete: false".
  map --seed S --width W --height H
      Prints the level's normalised height map (W columns, 2H-1 rows) as a from-map
      document whose numbers read back to the same floats.
  solve FILE [--nodes N]
  solve --seed S --tiles N --width W --height H [--deal-seed D] [--nodes N]
      Decides whether a board can be cleared: a deal read from FILE ("-" for standard
      input) as deal prints it, in either form, or one dealt from the level options as
      deal does. Prints "verdict: clearable", "verdict: cannot be cleared" or "verdict:
      unknown" (the search ran out of nodes), then "nodes: N" (positions searched), then
      for a clearable board the pairs of a winning order, one "i j k i j k groupId
      subtileId" per line. With --json: {"verdict": "clearable" | "cannot-be-cleared" |
      "unknown", "nodes": N, "order": [{"p1": {"i", "j", "k"}, "p2": {...}, "groupId",
      "subtileId"}...]}. The same board always gets the same answer and order.
  rate --seed S --tiles N --width W --height H [--trials T] [--deal-seed D] [--nodes N]
      Rates how hard the level is for a careless player. Each of T trials (100 unless
      given) deals the layout with seed D + t, t = 0 .. T-1 (D is 1 unless given), and
      plays it by taking one of the free pairs at random, all equally likely, until the
      board is empty or blocked. Prints, as "name: value" lines or with --json one object:
        tiles                the layout's tiles
        trials               T
        cleared              share of the plays that cleared the board
        freePairsPerMove     pairs of free tiles with one face to choose from, on
                             average over every move made
        tilesTaken           share of the tiles a play took before it stopped
        pairsWhileClearable  share of the board's pairs a play took while the board
                             could still be cleared (found by the solver)
        clearableDeals       share of the deals the solver proved clearable
        unknown              solver answers left unknown (taken as still clearable)
      A low cleared share and a low pairsWhileClearable make a level that punishes
      careless play; a high freePairsPerMove one with many choices.
  level --date YYYY-MM-DD --mode One|Two|Three|Four|Random --surface WxH [--tablet]
        [--random-draw N] [--json]
      Prints the level data the game's screen makes for that day, mode and surface:
      "Seed NumberOfTiles Width Height" (see level --help).

Options:
  --seed S        level seed, an integer from -2147483648 to 2147483647
  --tiles N       largest number of tiles wanted, from 1 (at most 168 for deal); the
                  layout holds a multiple of 4 tiles, fewer when the noise gives fewer
  --width W       board width in tiles, from 1 to 256
  --height H      board height in tiles, from 1 to 256
  --deal-seed D   seed of the deal, from 0 to 18446744073709551615, to repeat a deal;
                  without it every run deals anew (rate: the first trial's seed)
  --nodes N       positions the solver may search for one answer, from 1 to
                  1000000000000 (1000000 unless given)
  --trials T      random plays rate makes, from 1 to 1000000
  --json          print one JSON document instead of lines
  -h, --help      print this help and exit

Options take their value as the next argument or after '=' (--seed=7).
Exit status: 0 on success, 2 for bad arguments or bad input (one line on standard error,
nothing on standard output), 1 when the output cannot be written.
)";
}

} // namespace Korvanel::Games::Quillory::Tools::Layout
