#pragma once

#include "app/CommandLine.h"
#include "app/PlatformServices.h"
#include "engine/core/World.h"
#include "engine/sdl/SdlAudio.h"
#include "engine/sdl/SdlBackend.h"

namespace Korvanel::Games::Quillory::App {

// One run of the game in a window: the platform services the command line asks for, the
// SDL window with its sound output, the world on them and the game's platform scene in it.
class GameWindow {
public:
    // Throws when there is no window to be had (SDL's reason) or no label font.
    explicit GameWindow(const CommandLine& line);
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // Until the window closes, or the frames of the command line; with --screenshot writes
    // the last frame. The program's exit status.
    int Run();

private:
    const CommandLine* line;
    PlatformServices services;
    // The backend outlives the world, so that the scene's pictures go before their textures.
    Engine::SdlBackend backend;
    Engine::World world;
    Engine::SdlAudio audio;
};

} // namespace Korvanel::Games::Quillory::App
