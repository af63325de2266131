/*
 * Runs the `level` command from arguments to output text: Handles claims the command line, and Run
 * answers a request for help or has Parse check the options, then hands them to
 * LevelDataCalculator and formats the result. Parse works in two steps. It first collects the
 * options by name, refusing unknown and repeated ones, and only then converts the values, so the
 * options may come in any order and --random-draw can be judged against --mode. Problems are
 * thrown as UsageError, and the text is returned, not written.
 */
#include "tools/layout/LevelCommand.h"

#include "base/DateTime.h"
#include "base/Random.h"
#include "base/UntrustedText.h"
#include "model/LevelDataCalculator.h"
#include "tools/layout/UsageError.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <map>
#include <optional>
#include <string_view>
#include <system_error>
#include <utility>

namespace Korvanel::Games::Quillory::Tools::Layout {

namespace {

using Model::LevelDataCalculator;
using Modes = LevelDataCalculator::Modes;

constexpr std::string_view Name = "level";
// Far beyond any screen; keeps the options plain integers.
constexpr std::int32_t MaxSurfaceSide = 100000;

// ParseMode looks names up here. Its error message and the help text spell the names out
// separately and must change along with this table.
constexpr std::array<std::pair<std::string_view, std::int32_t>, 5> ModeNames { {
    { "One", Modes::One },
    { "Two", Modes::Two },
    { "Three", Modes::Three },
    { "Four", Modes::Four },
    { "Random", Modes::Random },
} };

// The zeros are never seen by Run: Parse returns only after the date, mode, width and height have
// been set.
struct Options {
    Base::DateTime date;
    std::int32_t mode = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    bool tablet = false;
    // Empty unless --random-draw was given, so that a chosen 0 differs from no choice.
    std::optional<std::int32_t> randomDraw;
    bool json = false;
};

// With IsValueOption this forms the list of known options. A new option must be added to one of
// the two, or Parse refuses it, and must be read at the end of Parse to have an effect.
bool IsFlag(std::string_view name)
{
    return name == "--tablet" || name == "--json";
}

bool IsValueOption(std::string_view name)
{
    return name == "--date" || name == "--mode" || name == "--surface" || name == "--random-draw";
}

// The whole text as a decimal number without sign: digits only.
bool ParseDigits(std::string_view text, std::int64_t& value)
{
    // from_chars would accept a '-' for a signed type, so the characters are tested first. Leading
    // zeros are fine: "05" gives 5.
    if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

Base::DateTime ParseDate(const std::string& text)
{
    const auto fail = [&text]() -> UsageError {
        return UsageError("--date must be a calendar date YYYY-MM-DD from 0001-01-01 to 9999-12-31, not "
            + Base::UntrustedText::Quote(text));
    };
    // The fixed length and dashes keep the substr calls below in range and force two-digit months
    // and days: 2024-1-05 has nine characters and fails.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        throw fail();
    std::int64_t year = 0;
    std::int64_t month = 0;
    std::int64_t day = 0;
    const std::string_view view(text);
    if (!ParseDigits(view.substr(0, 4), year) || !ParseDigits(view.substr(5, 2), month)
        || !ParseDigits(view.substr(8, 2), day))
        throw fail();
    // The order matters: the month is known to be 1 to 12 before DaysInMonth is called. The year
    // needs no upper test, as four digits cannot exceed 9999.
    if (year < 1 || month < 1 || month > 12 || day < 1
        || day > Base::DateTime::DaysInMonth(static_cast<int>(year), static_cast<int>(month)))
        throw fail();
    return Base::DateTime(static_cast<int>(year), static_cast<int>(month), static_cast<int>(day));
}

// The match is exact, case included, so "two" is refused.
std::int32_t ParseMode(const std::string& text)
{
    for (const auto& [name, value] : ModeNames) {
        if (text == name)
            return value;
    }
    throw UsageError("--mode must be One, Two, Three, Four or Random, not " + Base::UntrustedText::Quote(text));
}

void ParseSurface(const std::string& text, Options& options)
{
    // Splits at the first 'x': 800x600 gives 800 and 600, but 800x600x2 leaves "600x2", which is
    // not all digits.
    const std::size_t by = text.find('x');
    std::int64_t width = 0;
    std::int64_t height = 0;
    // The test for a missing 'x' comes first because by + 1 would otherwise wrap to 0. The sides
    // are compared as 64-bit values, so the casts below lose nothing.
    if (by == std::string::npos || !ParseDigits(std::string_view(text).substr(0, by), width)
        || !ParseDigits(std::string_view(text).substr(by + 1), height) || width < 1 || height < 1
        || width > MaxSurfaceSide || height > MaxSurfaceSide) {
        throw UsageError("--surface must be WIDTHxHEIGHT with each side an integer from 1 to "
            + std::to_string(MaxSurfaceSide) + ", not " + Base::UntrustedText::Quote(text));
    }
    options.width = static_cast<std::int32_t>(width);
    options.height = static_cast<std::int32_t>(height);
}

std::int32_t ParseDraw(const std::string& text)
{
    std::int64_t draw = 0;
    // No test for a negative draw is needed, since ParseDigits takes no sign.
    if (!ParseDigits(text, draw) || draw >= LevelDataCalculator::RandomSeedCount) {
        throw UsageError("--random-draw must be an integer from 0 to "
            + std::to_string(LevelDataCalculator::RandomSeedCount - 1) + ", not " + Base::UntrustedText::Quote(text));
    }
    return static_cast<std::int32_t>(draw);
}

Options Parse(const std::vector<std::string>& arguments)
{
    // std::less<> allows lookups by string_view, which the loop over the required options uses.
    std::map<std::string, std::string, std::less<>> values;
    // Starts at 1 because arguments[0] is the command's own name.
    for (std::size_t n = 1; n < arguments.size(); ++n) {
        const std::string& argument = arguments[n];
        if (argument.rfind("--", 0) != 0)
            throw UsageError("unexpected argument " + Base::UntrustedText::Quote(argument));
        std::string name = argument;
        std::optional<std::string> value;
        // Only the first '=' splits, so a value may contain more of them. "--mode=" gives an empty
        // value, not a missing one, and does not take the next argument.
        if (const auto equals = argument.find('='); equals != std::string::npos) {
            name = argument.substr(0, equals);
            value = argument.substr(equals + 1);
        }
        if (!IsFlag(name) && !IsValueOption(name))
            throw UsageError("unknown option " + Base::UntrustedText::Quote(name) + " for level (try --help)");
        // Names are compared without their values, so "--mode One --mode=Two" is refused too.
        if (values.contains(name))
            throw UsageError(name + " given twice");
        if (IsFlag(name)) {
            if (value)
                throw UsageError(name + " takes no value");
            // For a flag only its presence counts; the empty text is never read.
            values.emplace(name, "");
            continue;
        }
        if (!value) {
            if (n + 1 >= arguments.size())
                throw UsageError(name + " needs a value");
            // The next argument is taken even if it begins with "--": in "--date --json" the date
            // becomes "--json", which ParseDate refuses. Moving n on keeps the loop from reading
            // the value as an option.
            value = arguments[++n];
        }
        values.emplace(name, *value);
    }
    for (const std::string_view required : { "--date", "--mode", "--surface" }) {
        if (!values.contains(required))
            throw UsageError("level needs " + std::string(required) + " (try --help)");
    }

    Options options;
    options.date = ParseDate(values.at("--date"));
    options.mode = ParseMode(values.at("--mode"));
    ParseSurface(values.at("--surface"), options);
    options.tablet = values.contains("--tablet");
    options.json = values.contains("--json");
    if (const auto draw = values.find("--random-draw"); draw != values.end()) {
        // The mode has been converted by now, wherever it stood among the arguments.
        if (options.mode != Modes::Random)
            throw UsageError("--random-draw is only for --mode Random");
        options.randomDraw = ParseDraw(draw->second);
    }
    return options;
}

} // namespace

bool LevelCommand::Handles(const std::vector<std::string>& arguments)
{
    return !arguments.empty() && arguments.front() == Name;
}

std::string LevelCommand::Run(const std::vector<std::string>& arguments)
{
    // Comes before Parse, so help is given even when the other arguments are wrong or incomplete.
    if (std::find_if(arguments.begin(), arguments.end(), [](const std::string& a) { return a == "--help" || a == "-h"; })
        != arguments.end())
        return Help();
    // The argument of value_or below is evaluated even when a draw was given, so in Random mode a
    // number is drawn either way and dropped if not needed. The other modes pass 0.
    const Options options = Parse(arguments);
    // As the game draws it when none is given.
    const std::int32_t draw = options.randomDraw.value_or(
        options.mode == Modes::Random ? Base::Random::Unpredictable().Next(0, LevelDataCalculator::RandomSeedCount) : 0);
    const Model::LevelData data = LevelDataCalculator::Calculate(
        options.mode, options.date, options.width, options.height, options.tablet, draw);
    if (options.json) {
        // The names and their order are also promised by the help text, for both forms.
        return "{\"Seed\": " + std::to_string(data.Seed) + ", \"NumberOfTiles\": " + std::to_string(data.NumberOfTiles)
            + ", \"Width\": " + std::to_string(data.Width) + ", \"Height\": " + std::to_string(data.Height) + "}\n";
    }
    return std::to_string(data.Seed) + ' ' + std::to_string(data.NumberOfTiles) + ' ' + std::to_string(data.Width) + ' '
        + std::to_string(data.Height) + '\n';
}

std::string LevelCommand::Help()
{
    return R"(usage: quillory-layout level --date YYYY-MM-DD --mode MODE --surface WxH [--tablet]
                            [--random-draw N] [--json]

Prints the level data the game makes for a level, exactly as the gameplay screen does:
"Seed NumberOfTiles Width Height" on one line, or with --json one object with those four
names. Give generate or deal those values as --seed, --tiles, --width and --height to see
the level's board.

Options:
  --date YYYY-MM-DD   the player's local date, from 0001-01-01 to 9999-12-31
  --mode MODE         One, Two, Three or Four (the day's levels) or Random
  --surface WxH       the root UI surface (or screen) in any unit, each side from 1 to
                      100000; only its shape counts
  --tablet            the device is a tablet (higher row limits)
  --random-draw N     the random level's draw, from 0 to 22, which is its seed; without
                      it the draw is random, as in the game (only with --mode Random)
  --json              print one JSON object instead of a line
  -h, --help          print this help and exit

Options take their value as the next argument or after '=' (--mode=Two).
Exit status: 0 on success, 2 for bad arguments (one line on standard error, nothing on
standard output), 1 when the output cannot be written.
)";
}

} // namespace Korvanel::Games::Quillory::Tools::Layout
