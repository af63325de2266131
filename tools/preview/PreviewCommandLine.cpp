/*
 * Reads the program's arguments from left to right into a PreviewCommandLine, stopping at the
 * first bad one with a message in the caller's error string. Apart from the help and play
 * switches, an option takes the argument after it as its value, whatever that looks like. Number
 * checks go through ParseWhole, which accepts a text only as a whole. A repeated option overwrites
 * the earlier value.
 */
#include "tools/preview/PreviewCommandLine.h"

#include "base/UntrustedText.h"

#include <charconv>

namespace Korvanel::Games::Quillory::Tools::Preview {

namespace {

using Base::UntrustedText;

// Succeeds only when the number reaches the end of the text: "12" passes, while "12x", "+12", an
// empty text and a number too large for T fail. On "12x" the output already holds 12, so callers
// must go by the result.
template <typename T>
bool ParseWhole(const std::string& text, T& out)
{
    const char* end = text.data() + text.size();
    auto [at, problem] = std::from_chars(text.data(), end, out);
    return problem == std::errc() && at == end;
}

bool ParseSize(const std::string& text, int& width, int& height)
{
    // Splits at the first x, so "1280x720" gives 1280 and 720, while "800x600x2" fails on the rest
    // "600x2". Both limits are inclusive.
    const std::size_t x = text.find('x');
    return x != std::string::npos && ParseWhole(text.substr(0, x), width) && ParseWhole(text.substr(x + 1), height)
        && width >= 64 && height >= 64 && width <= 16384 && height <= 16384;
}

} // namespace

std::optional<PreviewCommandLine> PreviewCommandLine::Parse(const std::vector<std::string>& arguments, std::string& error)
{
    PreviewCommandLine line;
    bool framesGiven = false;
    for (std::size_t n = 0; n < arguments.size(); ++n) {
        const std::string& option = arguments[n];
        std::string text;
        // Help ends the reading here: later arguments are not looked at, but a mistake before it
        // has already been reported.
        if (option == "--help" || option == "-h") {
            line.help = true;
            return line;
        }
        if (option == "--play") {
            line.play = true;
            continue;
        }
        // Guards the read of the next argument below, which would otherwise run past the end of
        // the list.
        if (n + 1 >= arguments.size()) {
            error = (option.starts_with("--") ? option + " needs a value" : "unknown option " + UntrustedText::Quote(option));
            return std::nullopt;
        }
        // Moves the index onto the value, so the loop's own increment then lands on the next
        // option.
        text = arguments[++n];
        std::int32_t whole = 0;
        if (option == "--screenshot") {
            if (text.empty()) {
                error = "--screenshot needs a file name";
                return std::nullopt;
            }
            line.screenshot = text;
        } else if (option == "--frames") {
            if (!ParseWhole(text, line.frames) || line.frames < 1 || line.frames > MaxFrames) {
                error = "--frames needs a whole number from 1 to " + std::to_string(MaxFrames) + ", not " + UntrustedText::Quote(text);
                return std::nullopt;
            }
            framesGiven = true;
        } else if (option == "--size") {
            if (!ParseSize(text, line.width, line.height)) {
                error = "--size needs WIDTHxHEIGHT between 64 and 16384, not " + UntrustedText::Quote(text);
                return std::nullopt;
            }
        } else if (option == "--assets") {
            line.assets = text;
        } else if (option == "--seed") {
            if (!ParseWhole(text, whole)) {
                error = "--seed needs a whole number, not " + UntrustedText::Quote(text);
                return std::nullopt;
            }
            line.seed = whole;
        } else if (option == "--tiles") {
            // Zero passes and so do counts that are not multiples of 4; only negative ones are
            // refused here. Seeds may be negative.
            if (!ParseWhole(text, whole) || whole < 0) {
                error = "--tiles needs a whole number of at least 0, not " + UntrustedText::Quote(text);
                return std::nullopt;
            }
            line.tiles = whole;
        } else {
            error = "unknown option " + UntrustedText::Quote(option);
            return std::nullopt;
        }
    }
    // Decided after the loop so that --screenshot and --frames may come in either order. Without
    // it a screenshot would keep 0 frames, the value for running until the window closes.
    if (!line.screenshot.empty() && !framesGiven)
        line.frames = 1;
    return line;
}

// The defaults in this text are written by hand: seed 1 and 36 tiles repeat the fallbacks in
// main.cpp's Run, and 10000000 repeats MaxFrames. Change them together.
std::string PreviewCommandLine::Usage()
{
    return "usage: quillory-preview [options]\n"
           "A window on generated layouts: the settings on the left (up/down choose one,\n"
           "left/right change it), the layout as stacked cubes and as flat tiles; drag to scroll.\n"
           "  --play                 the game loop instead: generated boards to play one after\n"
           "                         another, each cleared board followed by the next seed with\n"
           "                         twice the tiles (default seed 1, 36 tiles)\n"
           "  --assets DIR           the game's pictures (default: the build's app/assets)\n"
           "  --seed N               the first layout's seed (default 1)\n"
           "  --tiles N              its tile count (default 144; not a multiple of 4 gives 32)\n"
           "  --screenshot FILE      run the frames with a fixed 1/60 s step, write the last one\n"
           "                         as a PNG and end (no display needed)\n"
           "  --frames N             end after N frames, 1 to 10000000 (with --screenshot: 1 when\n"
           "                         not given)\n"
           "  --size WxH             the window's size in points (default 1280x720)\n"
           "  --help                 this text\n";
}

} // namespace Korvanel::Games::Quillory::Tools::Preview
