#include "app/GameWindow.h"

#include "engine/core/Scene.h"
#include "engine/sdl/SdlRunner.h"
#include "gameplay/context/QuilloryContext.h"
#include "gameplay/themes/ThemeGateway.h"
#include "layouts/mainmenu/MenuPictures.h"
#include "layouts/platform/PlatformSceneLayout.h"
#include "layouts/themes/ThemesLayout.h"
#include "scenes/tutorial/TutorialScene.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

namespace Korvanel::Games::Quillory::App {

namespace {

// The window the backend opens when none is asked for (on a display large enough).
constexpr int DefaultWidth = 1280;
constexpr int DefaultHeight = 720;

// The window's size: the command line's, else a simulated device's screen scaled to fit
// 1280 by 720 points, else the backend's choice.
Engine::SdlBackend::Settings WindowSettings(const CommandLine& line, PlatformServices& services)
{
    Engine::SdlBackend::Settings settings;
    settings.width = line.width;
    settings.height = line.height;
    if (line.device && settings.width == 0) {
        const Engine::DeviceSimulation& device = *line.device;
        const double scale = std::min(1280.0 / device.ScreenWidth(), 720.0 / device.ScreenHeight());
        settings.width = static_cast<int>(std::lround(device.ScreenWidth() * scale));
        settings.height = static_cast<int>(std::lround(device.ScreenHeight() * scale));
    }
    settings.renderer = line.renderer;
    settings.screen = services.ScreenFollowsWindow() ? &services.GetScreen() : nullptr;
    return settings;
}

// Starts making the first screen's pictures on worker threads, so that they are ready when
// its first frame is drawn rather than frames later: the main menu shows the theme's
// background, the chooser's tiles and its own painted pictures. The work runs while SDL
// opens the window; pictures are decoded for the window's expected size (a window that
// comes out otherwise drops them).
Engine::SdlBackend::Settings PrefetchFirstScreen(const CommandLine& line, PlatformServices& services,
    Engine::SdlBackend::Settings settings)
{
    using UseCases::Gameplay::ScreenUI::Impl::ThemeFactory;
    using UseCases::Gameplay::ScreenUI::Impl::ThemeGateway;
    if (line.theme)
        ThemeGateway::SetCurrentTheme(*line.theme);
    const bool mainMenu = line.screen == CommandLine::Screen::MainMenu
        || (line.screen == CommandLine::Screen::ByRule && Scenes::TutorialScene::IsCompleted());
    if (!mainMenu)
        return settings;
    std::vector<std::string> paths = Layouts::ThemesLayout::TilePaths();
    paths.insert(paths.begin(), ThemeFactory::GetCurrent().BackgroundFilePath);
    services.Assets().SetPictureSizeLimit(settings.width > 0 ? settings.width : DefaultWidth,
        settings.height > 0 ? settings.height : DefaultHeight);
    services.Assets().PrefetchPictures(paths);
    Layouts::MenuPictures::PaintAhead();
    return settings;
}

} // namespace

GameWindow::GameWindow(const CommandLine& commandLine)
    : line(&commandLine)
    , services(commandLine)
    , backend(PrefetchFirstScreen(commandLine, services, WindowSettings(commandLine, services)))
    , audio(world)
{
    // The services outlive the world, so they need not unregister.
    world.AddFrameService(services.Assets());
    world.SetBackend(&backend);
    // No picture needs more pixels than the window has.
    services.Assets().SetPictureSizeLimit(static_cast<int>(backend.PixelSize().x), static_cast<int>(backend.PixelSize().y));
    backend.Painter().SetAlwaysFullRedraw(line->fullRedraw);

    if (line->gameMode)
        Context::QuilloryContext::SetCurrentGameMode(*line->gameMode);
    Layouts::PlatformSceneLayout::Screens screens;
    screens.first = line->screen;
    Engine::Scene::Instantiate(Layouts::PlatformSceneLayout::Template(std::move(screens)), world.Root());
}

int GameWindow::Run()
{
    Engine::SdlRunner runner(world, backend);
    if (!line->screenshot.empty()) {
        static_assert(CommandLine::MaxFrames <= std::numeric_limits<int>::max());
        runner.RunFixedFrames(static_cast<int>(line->frames));
        return backend.SaveScreenshot(line->screenshot) ? 0 : 1;
    }
    runner.Run(line->frames);
    if (line->reportFirstFrame && backend.FirstPresented())
        std::printf("first-frame %.6f\n", std::chrono::duration<double>(backend.FirstPresented()->time_since_epoch()).count());
    return 0;
}

} // namespace Korvanel::Games::Quillory::App
