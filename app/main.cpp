// Quillory's main program: the window with the demo screen (until the game's screens
// exist), screenshots without a display, and the terminal self-play of a small board.

#include "app/CommandLine.h"
#include "app/DemoAudio.h"
#include "app/DemoPresenter.h"
#include "app/DemoScene.h"
#include "app/PlatformServices.h"
#include "app/SelfPlay.h"
#include "base/UntrustedText.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/sdl/SdlAudio.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/sdl/SdlRunner.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <limits>
#include <string>
#include <utility>
#include <vector>

using namespace Korvanel::Games::Quillory::App;

namespace {

bool HasEnvironment(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

// A simulated device's screen, scaled to fit 1280 by 720 points.
void FitDevice(const Engine::DeviceSimulation& device, int& width, int& height)
{
    const double scale = std::min(1280.0 / device.ScreenWidth(), 720.0 / device.ScreenHeight());
    width = static_cast<int>(std::lround(device.ScreenWidth() * scale));
    height = static_cast<int>(std::lround(device.ScreenHeight() * scale));
}

int RunDemo(const CommandLine& line)
{
    // A screenshot needs no screen: with none, SDL draws offscreen.
    if (!line.screenshot.empty() && !HasEnvironment("SDL_VIDEODRIVER") && !HasEnvironment("DISPLAY")
        && !HasEnvironment("WAYLAND_DISPLAY"))
        setenv("SDL_VIDEODRIVER", "offscreen", 1);

    PlatformServices services(line);
    Engine::SdlBackend::Settings settings;
    settings.width = line.width;
    settings.height = line.height;
    if (line.device && settings.width == 0)
        FitDevice(*line.device, settings.width, settings.height);
    settings.renderer = line.renderer;
    settings.screen = services.ScreenFollowsWindow() ? &services.GetScreen() : nullptr;

    // The demo's sound assets outlive the objects that play them, and the backend outlives
    // the world, so that the scene's pictures are gone before their textures are.
    DemoAudio demoAudio;
    Engine::SdlBackend backend(settings);
    Engine::World world;
    // The services outlive the world, so they need not unregister.
    world.AddFrameService(services.Assets());
    world.SetBackend(&backend);
    // No picture needs more pixels than the window has.
    services.Assets().SetPictureSizeLimit(static_cast<int>(backend.PixelSize().x), static_cast<int>(backend.PixelSize().y));
    backend.Painter().SetAlwaysFullRedraw(line.fullRedraw);
    // The sound card's output: the demo's click source follows it by itself.
    Engine::SdlAudio audio(world);
    // The generated Classic theme, when the build made it; the demo draws its own otherwise.
    // Only the faces the board shows are decoded before the first frame.
    DemoScene::Theme theme;
    for (const char* face : DemoScene::ThemeFaces) {
        if (auto picture = services.Assets().LoadPicture(std::string("Themes/Classic/TileSet/") + face))
            theme.faces.push_back(std::move(picture));
    }
    if (theme.faces.size() == DemoScene::ThemeFaces.size())
        theme.background = "Themes/Classic/Background";
    Engine::GameObject& demo = Engine::Scene::Instantiate(DemoScene::Template(std::move(theme), demoAudio), world.Root());
    if (line.pulse)
        demo.GetComponent<DemoPresenter>()->SetPulsing(true);

    Engine::SdlRunner runner(world, backend);
    if (!line.screenshot.empty()) {
        static_assert(CommandLine::MaxFrames <= std::numeric_limits<int>::max());
        runner.RunFixedFrames(static_cast<int>(line.frames));
        return backend.SaveScreenshot(line.screenshot) ? 0 : 1;
    }
    runner.Run(line.frames);
    if (line.reportFirstFrame && backend.FirstPresented())
        std::printf("first-frame %.6f\n", std::chrono::duration<double>(backend.FirstPresented()->time_since_epoch()).count());
    return 0;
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
    case CommandLine::Mode::SelfPlay:
        return SelfPlay::Run();
    case CommandLine::Mode::Demo:
        break;
    }
    try {
        return RunDemo(*line);
    } catch (const std::exception& e) {
        // What a library adds may name a file given on the command line: keep it one line.
        std::fprintf(stderr, "quillory: %s\n", Base::UntrustedText::OneLine(e.what()).c_str());
        return 1;
    }
}
