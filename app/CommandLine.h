#pragma once

#include "engine/platform/DeviceSimulation.h"
#include "engine/sdl/SdlBackend.h"
#include "gameplay/context/QuilloryContext.h"
#include "gameplay/themes/ThemeFactory.h"
#include "scenes/graph/SceneGraph.h"

#include <optional>
#include <string>
#include <vector>

namespace Korvanel::Games::Quillory::App {

// What the main program was asked to do.
struct CommandLine {
    enum class Mode { Game, SelfPlay, Help, Version };
    using Screen = Scenes::SceneGraph::FirstScreen;
    using GameMode = Context::QuilloryContext::GameMode;
    using Theme = UseCases::Gameplay::ScreenUI::Impl::ThemeFactory::Themes;

    // The most frames --frames takes: over 46 hours at 60 frames a second.
    static constexpr long long MaxFrames = 10'000'000;

    Mode mode = Mode::Game;
    // The screen the game opens on after the initial one; by the game's rule unless given.
    Screen screen = Screen::ByRule;
    // The level the gameplay screen plays, with --screen gameplay.
    std::optional<GameMode> gameMode;
    // Chosen as in the theme chooser (and so kept for later runs).
    std::optional<Theme> theme;
    // Writes the frame after `frames` frames as a PNG and ends.
    std::string screenshot;
    // Ends after this many frames; 0 runs until the window closes.
    long long frames = 0;
    int width = 0;
    int height = 0;
    Engine::RendererKind renderer = Engine::RendererKind::Software;
    std::string dataDir;
    std::string assets;
    std::optional<Engine::DeviceSimulation> device;
    // For measurements: every frame is drawn whole, and so none is skipped.
    bool fullRedraw = false;
    // Prints when the first frame was presented (steady clock seconds) at the end.
    bool reportFirstFrame = false;

    // Parses the arguments after the program's name; on bad input returns none and says why
    // in `error`, one line.
    static std::optional<CommandLine> Parse(const std::vector<std::string>& arguments, std::string& error);
    static std::string Usage();
    // "quillory 0.1.0".
    static std::string Version();
};

} // namespace Korvanel::Games::Quillory::App
