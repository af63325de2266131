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

struct CommandSpec {
    LayoutCommand command;
    std::vector<std::string_view> required;
    std::vector<std::string_view> optional;
    bool takesFile;
};

const std::map<std::string_view, CommandSpec>& Commands()
{
    static const std::map<std::string_view, CommandSpec> commands {
        { "generate", { LayoutCommand::Generate, { "--seed", "--tiles", "--width", "--height" }, { "--json" }, false } },
        { "from-map", { LayoutCommand::FromMap, { "--tiles" }, { "--json" }, true } },
        { "deal",
            { LayoutCommand::Deal, { "--seed", "--tiles", "--width", "--height" }, { "--deal-seed", "--json" },
                false } },
        { "map", { LayoutCommand::Map, { "--seed", "--width", "--height" }, { "--json" }, false } },
    };
    return commands;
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
    const char* first = text.data();
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(first, last, value);
    return error == std::errc() && end == last && !text.empty();
}

std::int32_t ParseInt32(const std::string& option, const std::string& text, std::int64_t min, std::int64_t max)
{
    std::int64_t value = 0;
    if (!ParseWhole(text, value) || value < min || value > max) {
        throw UsageError(option + " must be an integer from " + std::to_string(min) + " to " + std::to_string(max)
            + ", not " + Base::UntrustedText::Quote(text));
    }
    return static_cast<std::int32_t>(value);
}

std::uint64_t ParseUInt64(const std::string& option, const std::string& text)
{
    std::uint64_t value = 0;
    if (!ParseWhole(text, value)) {
        throw UsageError(option + " must be an integer from 0 to "
            + std::to_string(std::numeric_limits<std::uint64_t>::max()) + ", not " + Base::UntrustedText::Quote(text));
    }
    return value;
}

} // namespace

LayoutOptions CommandLine::Parse(const std::vector<std::string>& arguments)
{
    LayoutOptions options;
    if (std::find_if(arguments.begin(), arguments.end(), [](const std::string& a) { return a == "--help" || a == "-h"; })
        != arguments.end())
        return options;
    if (arguments.empty())
        throw UsageError("missing command: generate, from-map, deal or map (try --help)");

    const auto found = Commands().find(arguments.front());
    if (found == Commands().end())
        throw UsageError("unknown command " + Base::UntrustedText::Quote(arguments.front()) + " (try --help)");
    const std::string command(found->first);
    const CommandSpec& spec = found->second;
    options.command = spec.command;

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
        std::optional<std::string> value;
        if (const auto equals = argument.find('='); equals != std::string::npos) {
            name = argument.substr(0, equals);
            value = argument.substr(equals + 1);
        }
        if (!Contains(spec.required, name) && !Contains(spec.optional, name))
            throw UsageError("unknown option " + Base::UntrustedText::Quote(name) + " for " + command + " (try --help)");
        if (values.contains(name))
            throw UsageError(name + " given twice");
        if (name == "--json") {
            if (value)
                throw UsageError("--json takes no value");
            values.emplace(name, "");
            continue;
        }
        if (!value) {
            if (n + 1 >= arguments.size())
                throw UsageError(name + " needs a value");
            value = arguments[++n];
        }
        values.emplace(name, *value);
    }

    for (const std::string_view required : spec.required) {
        if (!values.contains(required))
            throw UsageError(command + " needs " + std::string(required) + " (try --help)");
    }
    if (spec.takesFile) {
        if (files.empty())
            throw UsageError(command + " needs a FILE, or - for standard input");
        if (files.size() > 1)
            throw UsageError("unexpected argument " + Base::UntrustedText::Quote(files[1]));
        options.mapFile = files.front();
    } else if (!files.empty()) {
        throw UsageError("unexpected argument " + Base::UntrustedText::Quote(files.front()));
    }

    constexpr std::int64_t IntMin = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t IntMax = std::numeric_limits<std::int32_t>::max();
    for (const auto& [name, value] : values) {
        if (name == "--seed")
            options.seed = ParseInt32(name, value, IntMin, IntMax);
        else if (name == "--tiles")
            options.tiles = ParseInt32(name, value, 1, spec.command == LayoutCommand::Deal ? MaxDealtTiles : IntMax);
        else if (name == "--width")
            options.width = ParseInt32(name, value, 1, MaxBoardSide);
        else if (name == "--height")
            options.height = ParseInt32(name, value, 1, MaxBoardSide);
        else if (name == "--deal-seed")
            options.dealSeed = ParseUInt64(name, value);
        else if (name == "--json")
            options.json = true;
    }
    return options;
}

std::string CommandLine::Help()
{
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

Options:
  --seed S        level seed, an integer from -2147483648 to 2147483647
  --tiles N       largest number of tiles wanted, from 1 (at most 168 for deal); the
                  layout holds a multiple of 4 tiles, fewer when the noise gives fewer
  --width W       board width in tiles, from 1 to 256
  --height H      board height in tiles, from 1 to 256
  --deal-seed D   seed of the deal, from 0 to 18446744073709551615, to repeat a deal;
                  without it every run deals anew
  --json          print one JSON document instead of lines
  -h, --help      print this help and exit

Options take their value as the next argument or after '=' (--seed=7).
Exit status: 0 on success, 2 for bad arguments or bad input (one line on standard error,
nothing on standard output), 1 when the output cannot be written.
)";
}

} // namespace Korvanel::Games::Quillory::Tools::Layout
