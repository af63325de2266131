// Quillory's main program: the game in a window, screenshots without a display, and the
// terminal self-play of a small board.

#include "app/CommandLine.h"
#include "app/GameWindow.h"
#include "app/SelfPlay.h"
#include "base/UntrustedText.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

using namespace Korvanel::Games::Quillory::App;

namespace {

bool HasEnvironment(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

int RunGame(const CommandLine& line)
{
#if defined(__GLIBC__)
    // Pictures, their scaled copies and textures are large blocks that come and go with the
    // screens: taken straight from the system, a freed one gives its memory back at once
    // instead of staying in the heap between smaller blocks (the allocator would otherwise
    // raise this bound after the first large block freed).
    mallopt(M_MMAP_THRESHOLD, 32 * 1024);
#endif
    // A screenshot needs no screen: with none, SDL draws offscreen.
    if (!line.screenshot.empty() && !HasEnvironment("SDL_VIDEODRIVER") && !HasEnvironment("DISPLAY")
        && !HasEnvironment("WAYLAND_DISPLAY"))
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
    GameWindow window(line);
    return window.Run();
}

} // namespace

int main(int argc, char** argv)
{
    std::string error;
    const auto line = CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!line) {
        std::fprintf(stderr, "quillory: %s (try --help)\n", error.c_str());
        return 2;
    }
    switch (line->mode) {
    case CommandLine::Mode::Help:
        std::fputs(CommandLine::Usage().c_str(), stdout);
        return 0;
    case CommandLine::Mode::Version:
        std::puts(CommandLine::Version().c_str());
        return 0;
    case CommandLine::Mode::SelfPlay:
        return SelfPlay::Run();
    case CommandLine::Mode::Game:
        break;
    }
    try {
        return RunGame(*line);
    } catch (const std::exception& e) {
        // What a library adds may name a file given on the command line: keep it one line.
        std::fprintf(stderr, "quillory: %s\n", Base::UntrustedText::OneLine(e.what()).c_str());
        return 1;
    }
}
