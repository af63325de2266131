/*
 * Turns the program's arguments into a TourCommandLine in one pass from left to right. Parse walks
 * the list with an index that a local helper moves on when an option takes a value, and hands
 * counts and sizes to two strict parsers that accept no trailing characters. The first problem
 * ends the parse with one line of error text and no result, so a half-filled line never reaches
 * the caller. One default depends on two options and is therefore settled after the loop. Usage is
 * the help text, kept by hand in step with the options and limits here.
 */
#include "examples/framework-tour/TourCommandLine.h"

#include "base/UntrustedText.h"
#include "common/settings/AppSettingsStore.h"

#include <charconv>

namespace Korvanel::Examples::FrameworkTour {

namespace {

using Base::UntrustedText;

// Accepts the text only if from_chars used up all of it: "12abc" stops at the a and fails, "-5"
// parses but fails the range, and a number too large for long long comes back as an error. `out`
// may already hold a rejected number on false, so callers must not use it then.
bool ParseCount(const std::string& text, long long& out)
{
    const char* end = text.data() + text.size();
    auto [at, problem] = std::from_chars(text.data(), end, out);
    return problem == std::errc() && at == end && out > 0 && out <= TourCommandLine::MaxFrames;
}

// Splits at the first x and parses both sides: "1280x720" has it at index 4, so the width comes
// from characters 0 to 3 and the height from 5 on. A missing side, as in "1280x", is an empty
// range and fails; in "1280x720x2" the height stops before the second x and fails the end check.
bool ParseSize(const std::string& text, int& width, int& height)
{
    const std::size_t x = text.find('x');
    if (x == std::string::npos)
        return false;
    const char* begin = text.data();
    auto [wEnd, wProblem] = std::from_chars(begin, begin + x, width);
    auto [hEnd, hProblem] = std::from_chars(begin + x + 1, begin + text.size(), height);
    // Both bounds are inclusive. They are repeated in the message for --size in Parse, so change
    // them together.
    return wProblem == std::errc() && hProblem == std::errc() && wEnd == begin + x && hEnd == begin + text.size() && width >= 64
        && height >= 64 && width <= 16384 && height <= 16384;
}

} // namespace

std::optional<TourCommandLine> TourCommandLine::Parse(const std::vector<std::string>& arguments, std::string& error)
{
    TourCommandLine line;
    // Remembers that --frames was given, for the choice of a default after the loop.
    bool framesGiven = false;
    for (std::size_t n = 0; n < arguments.size(); ++n) {
        const std::string& option = arguments[n];
        // The option's value, which may not be empty (an empty one would quietly mean the
        // default).
        auto value = [&](std::string& out) {
            if (n + 1 >= arguments.size() || arguments[n + 1].empty()) {
                error = option + " needs a value";
                return false;
            }
            // Moves n on to the value, so that the loop's own increment then steps past it: for
            // "--frames", "5", "--staging" n goes 0, 1, 2. `option` is bound to the earlier
            // element and still names the option afterwards.
            out = arguments[++n];
            return true;
        };
        std::string text;
        if (option == "--help" || option == "-h") {
            // Help ends the parse at once, so the arguments after it are not checked; a mistake
            // before it has already been reported.
            line.help = true;
            return line;
        }
        if (option == "--screenshot") {
            if (!value(line.screenshot))
                return std::nullopt;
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
        } else if (option == "--data-dir") {
            if (!value(line.dataDir))
                return std::nullopt;
        } else if (option == "--assets") {
            if (!value(line.assets))
                return std::nullopt;
        } else if (option == "--device") {
            if (!value(text))
                return std::nullopt;
            std::string why;
            // The parser's reason goes to a string of its own, so that the message can start with
            // the option's name.
            line.device = Engine::DeviceSimulation::Parse(text, why);
            if (!line.device) {
                error = "--device: " + why;
                return std::nullopt;
            }
        } else if (option == "--settings-store") {
            if (!value(line.settingsStore))
                return std::nullopt;
            // An empty answer means that the address is acceptable; otherwise it is the reason,
            // which ends the message. Checking here turns a bad address into a usage error before
            // any settings are requested.
            if (const std::string problem = Common::Settings::Impl::Http::AppSettingsStore::ProblemWithAddress(line.settingsStore);
                !problem.empty()) {
                error = "--settings-store " + UntrustedText::Quote(line.settingsStore) + ": " + problem;
                return std::nullopt;
            }
        } else if (option == "--settings-ca") {
            if (!value(line.settingsCertificates))
                return std::nullopt;
        } else if (option == "--staging") {
            line.staging = true;
        } else {
            error = "unknown option " + UntrustedText::Quote(option);
            return std::nullopt;
        }
    }
    // Done after the loop so that the order of the two options doesn't matter. Without it a lone
    // --screenshot would leave frames at 0, which means no end, and there would be no last frame
    // to write.
    if (!line.screenshot.empty() && !framesGiven)
        line.frames = 1;
    return line;
}

std::string TourCommandLine::Usage()
{
    // The limits and defaults in this text are typed out, so a change to MaxFrames or to an option
    // needs one here as well. The device syntax comes from its parser's class; as a std::string it
    // also lets the literals around it be joined with +.
    return "usage: framework-tour [options]\n"
           "\n"
           "A tour of the common framework: a reaction game with its records, the remote\n"
           "settings, the cross-promotion banner, the news of a new version and the rating\n"
           "prompt, on the framework's context, lifecycle, clock, timers, files and sounds.\n"
           "\n"
           "  --screenshot FILE      run the frames with a fixed 1/60 s step, write the last one\n"
           "                         as a PNG and end (without a display, SDL draws offscreen)\n"
           "  --frames N             end after N frames, 1 to 10000000 (with --screenshot: 1 when\n"
           "                         not given)\n"
           "  --size WxH             the window's size in points (default 1280x720)\n"
           "  --data-dir DIR         where the tour keeps its files (default: the folder\n"
           "                         framework-tour in the game's data folder)\n"
           "  --assets DIR           the texts and fonts (default 'assets' beside the program)\n"
           "  --device "
        + std::string(Engine::DeviceSimulation::Syntax)
        + "\n"
          "                         pretend to be a phone or tablet (its screen and model)\n"
          "  --settings-store https://HOST[:PORT]\n"
          "                         fetch the remote settings from this store instead of the\n"
          "                         maker's\n"
          "  --settings-ca FILE     trust the certificates in this PEM file for the store\n"
          "                         instead of the system's\n"
          "  --staging              read the staging copy of the settings\n"
          "  --help                 this text\n"
          "\n"
          "Keys: Escape quits, the menu key (F10) turns the music on or off.\n";
}

} // namespace Korvanel::Examples::FrameworkTour
