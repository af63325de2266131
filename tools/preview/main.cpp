// quillory-preview: a developer's window on generated layouts, or one frame of it as a PNG
// without a display.

#include "base/UntrustedText.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/platform/Resources.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/sdl/SdlRunner.h"
#include "tools/preview/ConfigurationGenerator.h"
#include "tools/preview/GameLoopScene.h"
#include "tools/preview/PreviewCommandLine.h"
#include "tools/preview/PreviewScene.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <limits>
#include <string>
#include <vector>

using namespace Korvanel::Games::Quillory::Tools::Preview;

namespace {

// A variable that is set but empty counts as absent.
bool HasEnvironment(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

// Builds the world for the chosen mode, runs it and returns the exit code: 1 when the screenshot
// cannot be saved, otherwise 0. Errors thrown on the way are left to main.
int Run(const PreviewCommandLine& line)
{
    // A screenshot needs no screen: with none, SDL draws offscreen.
    if (!line.screenshot.empty() && !HasEnvironment("SDL_VIDEODRIVER") && !HasEnvironment("DISPLAY")
        && !HasEnvironment("WAYLAND_DISPLAY"))
        setenv("SDL_VIDEODRIVER", "offscreen", 1);

    Engine::SdlBackend::Settings settings;
    settings.title = "Quillory Preview";
    settings.width = line.width;
    settings.height = line.height;
    // The game loop draws the game's pictures; they go after the world that shows them,
    // the textures (the backend) after the pictures.
    Engine::SdlBackend backend(settings);
    Engine::Resources assets(Engine::Resources::ResolveRoot(line.assets.empty() ? QUILLORY_ASSETS_DIR : line.assets));
    Engine::Resources* previousAssets = Engine::Resources::SetCurrent(&assets);
    // Puts the previous resources back even when an exception leaves the function. Locals are
    // destroyed in reverse order, so this happens after the world is gone but before assets is,
    // and the current pointer never refers to a destroyed object.
    struct Restore {
        Engine::Resources* previous;
        ~Restore() { Engine::Resources::SetCurrent(previous); }
    } restore { previousAssets };
    Engine::World world;
    world.AddFrameService(assets);
    world.SetBackend(&backend);
    if (line.play) {
        Engine::Scene::Instantiate(GameLoopScene::Template(line.seed.value_or(1), line.tiles.value_or(36)), world.Root());
    } else {
        Engine::GameObject& preview = Engine::Scene::Instantiate(PreviewScene::Template(), world.Root());
        auto* generator = preview.GetComponent<ConfigurationGenerator>();
        // Tested as an optional, so a seed of 0 counts as given. The values go in before the first
        // frame runs, in time for the settings panel's Start to correct them and lay the board.
        if (line.seed)
            generator->SetSeed(*line.seed);
        if (line.tiles)
            generator->SetNumberOfTiles(*line.tiles);
    }

    Engine::SdlRunner runner(world, backend);
    if (!line.screenshot.empty()) {
        // Parse admits at most MaxFrames, so this check at compile time is enough to show that the
        // cast to int below loses nothing.
        static_assert(PreviewCommandLine::MaxFrames <= std::numeric_limits<int>::max());
        runner.RunFixedFrames(static_cast<int>(line.frames));
        return backend.SaveScreenshot(line.screenshot) ? 0 : 1;
    }
    runner.Run(line.frames);
    return 0;
}

} // namespace

// Exit codes: 0 for success or help, 1 for a failure while running, 2 for a command line that
// could not be read.
int main(int argc, char** argv)
{
    std::string error;
    // Starts at argv + 1 because Parse expects the arguments without the program's name.
    const auto line = PreviewCommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!line) {
        std::fprintf(stderr, "quillory-preview: %s (try --help)\n", error.c_str());
        return 2;
    }
    if (line->help) {
        std::fputs(PreviewCommandLine::Usage().c_str(), stdout);
        return 0;
    }
    try {
        return Run(*line);
    } catch (const std::exception& e) {
        // Reduced to one line so that line breaks in the exception's text do not split the error
        // message.
        std::fprintf(stderr, "quillory-preview: %s\n", Base::UntrustedText::OneLine(e.what()).c_str());
        return 1;
    }
}
