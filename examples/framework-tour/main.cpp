// The framework tour's program: the tour in a window, or one frame of it as a PNG without a
// display.

#include "base/UntrustedText.h"
#include "engine/core/World.h"
#include "engine/sdl/SdlAudio.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/sdl/SdlRunner.h"
#include "examples/framework-tour/TourBuilder.h"
#include "examples/framework-tour/TourCommandLine.h"
#include "examples/framework-tour/TourPlatform.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <limits>
#include <string>
#include <vector>

using namespace Korvanel::Examples::FrameworkTour;

namespace {

bool HasEnvironment(const char* name)
{
    const char* value = std::getenv(name);
    // A variable set to an empty string counts as not set.
    return value != nullptr && *value != '\0';
}

// A simulated device's screen, scaled to fit 1280 by 720 points.
void FitDevice(const Engine::DeviceSimulation& device, int& width, int& height)
{
    // The smaller ratio is used for both sides, so the whole screen fits and keeps its shape: 2400
    // by 1080 gives 0.533 and 0.667, hence 1280 by 576. A 640 by 360 screen is scaled up by 2.
    const double scale = std::min(1280.0 / device.ScreenWidth(), 720.0 / device.ScreenHeight());
    width = static_cast<int>(std::lround(device.ScreenWidth() * scale));
    height = static_cast<int>(std::lround(device.ScreenHeight() * scale));
}

TourOptions Options(const TourCommandLine& line)
{
    TourOptions options;
    // Another store still takes over the default store's folder. The certificates are set
    // afterwards, so they reach whichever store is used.
    if (!line.settingsStore.empty())
        options.settingsStore = Korvanel::Common::Settings::Impl::Http::AppSettingsStore(
            line.settingsStore, options.settingsStore.Folder());
    options.settingsStore.SetTrustedCertificates(line.settingsCertificates);
    if (line.staging)
        options.ambient = Korvanel::Common::Settings::Impl::Http::Ambient::Staging;
    return options;
}

int Run(const TourCommandLine& line)
{
    // Has to happen before the backend is made, because SDL reads the variable when its video
    // starts. A driver or display already chosen in the environment is left alone.
    if (!line.screenshot.empty() && !HasEnvironment("SDL_VIDEODRIVER") && !HasEnvironment("DISPLAY")
        && !HasEnvironment("WAYLAND_DISPLAY"))
        setenv("SDL_VIDEODRIVER", "offscreen", 1);

    // Made first, so its services are the current ones while everything below is built, and
    // destroyed last.
    TourPlatform platform(line);
    Engine::SdlBackend::Settings settings;
    settings.title = "Framework Tour";
    settings.width = line.width;
    settings.height = line.height;
    // The device sets the window's size only when the line's width is 0.
    if (line.device && settings.width == 0)
        FitDevice(*line.device, settings.width, settings.height);
    settings.screen = platform.ScreenFollowsWindow() ? &platform.GetScreen() : nullptr;

    Engine::World world;
    world.AddFrameService(platform.Assets());
    Engine::SdlBackend backend(settings);
    world.SetBackend(&backend);
    Engine::SdlAudio audio(world);
    TourBuilder::Build(Options(line));

    Engine::SdlRunner runner(world, backend);
    if (!line.screenshot.empty()) {
        // Guards the cast below: a count up to MaxFrames fits an int unchanged.
        static_assert(TourCommandLine::MaxFrames <= std::numeric_limits<int>::max());
        runner.RunFixedFrames(static_cast<int>(line.frames));
        return backend.SaveScreenshot(line.screenshot) ? 0 : 1;
    }
    runner.Run(line.frames);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    std::string error;
    const auto line = TourCommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!line) {
        std::fprintf(stderr, "framework-tour: %s (try --help)\n", error.c_str());
        // Exit code 2 means a bad command line; 1 means the run threw or the screenshot was not
        // saved.
        return 2;
    }
    if (line->help) {
        std::fputs(TourCommandLine::Usage().c_str(), stdout);
        return 0;
    }
    try {
        return Run(*line);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "framework-tour: %s\n", Base::UntrustedText::OneLine(e.what()).c_str());
        return 1;
    }
}
