/*
 * Turns the program's argument strings into a CommandLine value, or into one line saying what was
 * wrong, and holds the help and version texts. Parse walks the arguments once from left to right,
 * and each option it knows writes straight into the result, with small helpers reading counts,
 * sizes and names. Checks that involve two options wait until the loop is done, so those options
 * may come in either order. The first problem sets the error text and drops the half-filled
 * result, so a caller gets a complete CommandLine or none.
 */
#include "app/CommandLine.h"

#include "base/UntrustedText.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <string_view>
#include <utility>

namespace Korvanel::Games::Quillory::App {

namespace {

using Base::UntrustedText;

// Accepts the text only if from_chars reads all of it: "12a" stops early and fails at == end,
// while "", " 5" and "+5" fail with an error. Zero and negative numbers parse but fail the range
// test, and a number too large for long long comes back as a range error. A refused number may
// already stand in out, so the caller must not go on with it.
bool ParseCount(const std::string& text, long long& out)
{
    const char* end = text.data() + text.size();
    auto [at, problem] = std::from_chars(text.data(), end, out);
    return problem == std::errc() && at == end && out > 0 && out <= CommandLine::MaxFrames;
}

// Splits at the first lower-case 'x'. "800x600" gives x = 3, so the width comes from the three
// characters before it and the height from the three after it. Both sides must be read to their
// very end: "800x600x2" fails because the height stops at the second 'x'.
bool ParseSize(const std::string& text, int& width, int& height)
{
    const std::size_t x = text.find('x');
    if (x == std::string::npos)
        return false;
    const char* begin = text.data();
    auto [wEnd, wProblem] = std::from_chars(begin, begin + x, width);
    // The start is at most one past the last character, because x is a valid index. "800x"
    // therefore gives an empty range, which from_chars reports as an error.
    auto [hEnd, hProblem] = std::from_chars(begin + x + 1, begin + text.size(), height);
    // The errors are tested before the ranges because from_chars leaves its output untouched when
    // it fails, so the number there would not come from the text. Both limits are inclusive.
    return wProblem == std::errc() && hProblem == std::errc() && wEnd == begin + x && hEnd == begin + text.size()
        && width >= 64 && height >= 64 && width <= 16384 && height <= 16384;
}

// Searches the table from the front and returns the value of the first name that matches, or none.
// The table's length is deduced, so a table can grow without a change here.
template <typename Value, std::size_t Count>
std::optional<Value> ByName(const std::array<std::pair<std::string_view, Value>, Count>& names, const std::string& text)
{
    // Names are taken in any case: "christmas" is as clear as "Christmas".
    auto same = [&text](std::string_view name) {
        // With both ends given, equal also compares the lengths, so "game" does not match
        // "gameplay". The casts are needed because tolower is undefined for negative char values
        // other than EOF.
        return std::equal(name.begin(), name.end(), text.begin(), text.end(), [](char a, char b) {
            return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
        });
    };
    for (const auto& [name, value] : names) {
        if (same(name))
            return value;
    }
    return std::nullopt;
}

// The count must equal the number of rows. A larger count would leave rows with an empty name at
// the end, and an empty argument would then match one of them. The error message in Parse and the
// help text list these names by hand, so a new row has to be added there too.
constexpr std::array<std::pair<std::string_view, CommandLine::Screen>, 4> ScreenNames { {
    { "initial", CommandLine::Screen::ByRule },
    { "tutorial", CommandLine::Screen::Tutorial },
    { "main-menu", CommandLine::Screen::MainMenu },
    { "gameplay", CommandLine::Screen::Gameplay },
} };

constexpr std::array<std::pair<std::string_view, CommandLine::GameMode>, 5> GameModeNames { {
    { "One", CommandLine::GameMode::One },
    { "Two", CommandLine::GameMode::Two },
    { "Three", CommandLine::GameMode::Three },
    { "Four", CommandLine::GameMode::Four },
    { "Random", CommandLine::GameMode::Random },
} };

} // namespace

// Help and version return at once, ahead of later arguments and of the checks after the loop:
// "--help --bogus" shows the help, while "--bogus --help" fails on the first word. A repeated
// option overwrites its earlier value.
std::optional<CommandLine> CommandLine::Parse(const std::vector<std::string>& arguments, std::string& error)
{
    CommandLine line;
    bool framesGiven = false;
    for (std::size_t n = 0; n < arguments.size(); ++n) {
        const std::string& option = arguments[n];
        // Takes the next argument whatever it looks like, so "--screenshot --frames" names a file
        // "--frames". It moves n itself, which keeps the loop from reading the value as an option;
        // option is a reference to the earlier element and still names the right one afterwards.
        auto value = [&](std::string& out) {
            if (n + 1 >= arguments.size()) {
                error = option + " needs a value";
                return false;
            }
            out = arguments[++n];
            return true;
        };
        std::string text;
        if (option == "--help" || option == "-h") {
            line.mode = Mode::Help;
            return line;
        } else if (option == "--version") {
            line.mode = Mode::Version;
            return line;
        } else if (option == "--screen") {
            if (!value(text))
                return std::nullopt;
            const auto screen = ByName(ScreenNames, text);
            if (!screen) {
                error = "--screen is initial, tutorial, main-menu or gameplay, not " + UntrustedText::Quote(text);
                return std::nullopt;
            }
            line.screen = *screen;
        } else if (option == "--mode") {
            if (!value(text))
                return std::nullopt;
            line.gameMode = ByName(GameModeNames, text);
            if (!line.gameMode) {
                error = "--mode is One, Two, Three, Four or Random, not " + UntrustedText::Quote(text);
                return std::nullopt;
            }
        } else if (option == "--theme") {
            if (!value(text))
                return std::nullopt;
            line.theme = UseCases::Gameplay::ScreenUI::Impl::ThemeFactory::FromString(text);
            if (!line.theme) {
                error = "--theme is Cards, Classic, Christmas, Characters or Easter, not " + UntrustedText::Quote(text);
                return std::nullopt;
            }
        } else if (option == "--selfplay") {
            line.mode = Mode::SelfPlay;
        } else if (option == "--screenshot") {
            if (!value(line.screenshot))
                return std::nullopt;
            // An empty name would look the same as no --screenshot at all in the checks after the
            // loop.
            if (line.screenshot.empty()) {
                error = "--screenshot needs a file name";
                return std::nullopt;
            }
        } else if (option == "--frames") {
            if (!value(text))
                return std::nullopt;
            if (!ParseCount(text, line.frames)) {
                error = "--frames needs a whole number from 1 to " + std::to_string(MaxFrames) + ", not " + UntrustedText::Quote(text);
                return std::nullopt;
            }
            framesGiven = true;
        } else if (option == "--size") {
            if (!value(text))
                return std::nullopt;
            if (!ParseSize(text, line.width, line.height)) {
                error = "--size needs WIDTHxHEIGHT between 64 and 16384, not " + UntrustedText::Quote(text);
                return std::nullopt;
            }
        } else if (option == "--renderer") {
            if (!value(text))
                return std::nullopt;
            // Compared exactly, unlike the names of screens and modes: "OpenGL" is refused.
            if (text == "software") {
                line.renderer = Engine::RendererKind::Software;
            } else if (text == "opengl") {
                line.renderer = Engine::RendererKind::OpenGL;
            } else {
                error = "--renderer is software or opengl, not " + UntrustedText::Quote(text);
                return std::nullopt;
            }
        } else if (option == "--data-dir") {
            // An empty value would quietly mean the default folder.
            if (!value(line.dataDir))
                return std::nullopt;
            if (line.dataDir.empty()) {
                error = "--data-dir needs a folder name";
                return std::nullopt;
            }
        } else if (option == "--assets") {
            if (!value(line.assets))
                return std::nullopt;
            // Empty is what this field holds when the option was not given, so an empty value
            // could not be told from that.
            if (line.assets.empty()) {
                error = "--assets needs a folder name";
                return std::nullopt;
            }
        } else if (option == "--device") {
            if (!value(text))
                return std::nullopt;
            // The device parser gives its own reason; only the option's name is put in front of
            // it.
            std::string why;
            line.device = Engine::DeviceSimulation::Parse(text, why);
            if (!line.device) {
                error = "--device: " + why;
                return std::nullopt;
            }
        } else if (option == "--full-redraw") {
            line.fullRedraw = true;
        } else if (option == "--report-first-frame") {
            line.reportFirstFrame = true;
        } else {
            error = "unknown option " + UntrustedText::Quote(option);
            return std::nullopt;
        }
    }
    // "--screenshot a.png" alone would leave frames at 0, which means running until the window
    // closes. With "--frames 30" as well, the 30 stays.
    if (!line.screenshot.empty() && !framesGiven)
        line.frames = 1;
    // This has to follow the loop, since --selfplay may come before or after the options it
    // excludes.
    if (line.mode == Mode::SelfPlay && (!line.screenshot.empty() || framesGiven)) {
        error = "--selfplay runs in the terminal: --screenshot and --frames do not apply";
        return std::nullopt;
    }
    // The screen must be asked for by name: "--mode Two" alone is refused because screen is still
    // ByRule, while "--mode Two --screen gameplay" passes in either order.
    if (line.gameMode && line.screen != Screen::Gameplay) {
        error = "--mode chooses the level of --screen gameplay";
        return std::nullopt;
    }
    return line;
}

// The limits and names in this text are typed by hand, such as 10000000 for MaxFrames, and must
// change together with the parser. Only the device syntax is taken from its source; wrapping it in
// std::string makes the + signs join strings.
std::string CommandLine::Usage()
{
    return "usage: quillory [options]\n"
           "       quillory --selfplay\n"
           "\n"
           "Mahjong solitaire: clear the board by taking off pairs of free tiles with the same face.\n"
           "Opens the game's window on the tutorial the first time, then on the main menu with the\n"
           "day's four levels and the random one.\n"
           "\n"
           "  --screen initial|tutorial|main-menu|gameplay\n"
           "                         open one screen straight after the start (default initial:\n"
           "                         the tutorial until it was completed, then the main menu)\n"
           "  --mode One|Two|Three|Four|Random\n"
           "                         the level --screen gameplay plays (default the one chosen last)\n"
           "  --theme Cards|Classic|Christmas|Characters|Easter\n"
           "                         choose the theme, as the theme chooser does (it is kept)\n"
           "  --screenshot FILE      run the frames with a fixed 1/60 s step, write the last one\n"
           "                         as a PNG and end; works without a display (SDL's offscreen\n"
           "                         driver is used when there is none)\n"
           "  --frames N             end after N frames, 1 to 10000000 (with --screenshot: 1 when\n"
           "                         not given)\n"
           "  --size WxH             the window's size in points (default 1280x720, or 80 % of a\n"
           "                         smaller display)\n"
           "  --renderer software|opengl\n"
           "                         how to draw (default software: on a machine without a GPU it\n"
           "                         is faster and lighter than OpenGL on a software rasteriser)\n"
           "  --data-dir DIR         where the game keeps its files (default $QUILLORY_DATA_DIR,\n"
           "                         else $XDG_DATA_HOME/quillory, else ~/.local/share/quillory)\n"
           "  --assets DIR           the pictures, sounds and fonts (default $QUILLORY_ASSETS,\n"
           "                         else 'assets' beside the program, else the installed ones)\n"
           "  --device "
        + std::string(Engine::DeviceSimulation::Syntax)
        + "\n"
          "                         pretend to be a phone or tablet (its screen and model)\n"
          "  --full-redraw          draw the whole window every frame (for measurements)\n"
          "  --report-first-frame   print 'first-frame SECONDS' (the steady clock when the first\n"
          "                         frame was presented) at the end (for measurements)\n"
          "  --selfplay             deal a small pyramid and play it by itself in the terminal\n"
          "  --version              the game's version\n"
          "  --help                 this text\n"
          "\n"
          "Mouse: click a free tile, then another with the same face.\n"
          "Keys: arrows move among the free tiles, Enter or Space takes the focused one, Ctrl+Z\n"
          "undoes, H shows a hint, Tab and Shift+Tab move among the controls and Enter uses one,\n"
          "Escape goes back, F10 opens the menu, F11 or Alt+Enter switches full screen.\n";
}

std::string CommandLine::Version()
{
    return std::string("quillory ") + QUILLORY_VERSION;
}

} // namespace Korvanel::Games::Quillory::App
