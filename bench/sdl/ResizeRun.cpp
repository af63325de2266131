// A measured run of window resizes on the gameplay screen: the real platform scene (main
// menu, gameplay screen, notices) on the SDL backend, a 144-tile board (the random level)
// chosen on the menu by a click (the longest frame of that switch is reported), then the
// window resized through a sequence of sizes, again and again.
// For each resize it reports the process's CPU time from the request to the frame that has
// drawn the new size and gone quiet, and to the frame after which the pictures have settled
// into their copies at that size (every frame the resize caused), and prints the median
// per size and over all of them.
//
//     resize_run [--renderer software|opengl] [--assets DIR] [--rounds N] [--theme NAME]
//                [--sizes WxH,WxH,...] [--screenshots DIR] [--open-menu] [--trace]
//
// Under Xvfb (DISPLAY set) the window is a real X11 window; with SDL_VIDEODRIVER=offscreen
// the same path runs without a display. --screenshots writes the window after each size of
// the first round; --open-menu opens the in-game menu first.

#include "common/device/DeviceHelper.h"
#include "common/utils/PreferencesHelper.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Resources.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/text/FontFiles.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Canvas.h"
#include "gameplay/autohint/PreferencesAutoHintGateway.h"
#include "gameplay/board/UIGameplayUseCasePresenter.h"
#include "gameplay/review/ReviewUseCase.h"
#include "gameplay/themes/ThemeFactory.h"
#include "gameplay/themes/ThemeGateway.h"
#include "gameplay/themes/ThemePictures.h"
#include "layouts/platform/PlatformSceneLayout.h"
#include "layouts/tutorial/TutorialLayout.h"
#include "scenes/mainmenu/MainMenuScene.h"
#include "scenes/tutorial/TutorialUseCase.h"
#include "support/ScopedPlatform.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <optional>
#include <string>
#include <vector>

using namespace Engine;
using namespace Korvanel::Games::Quillory;
using Korvanel::Common::Device::DeviceHelper;
using Korvanel::Common::Utils::PreferencesHelper;
using UseCases::Gameplay::ScreenUI::Impl::ThemeFactory;
using UseCases::Gameplay::ScreenUI::Impl::ThemeGateway;
using UseCases::Gameplay::ScreenUI::Impl::ThemePictures;
using UseCases::Gameplay::ScreenUI::Impl::UIGameplayUseCasePresenter;

namespace {

struct Size {
    int width;
    int height;
};

// Desktop sizes a player drags or snaps a window to, a small one, full HD and back.
const std::vector<Size> DefaultSizes {
    { 1366, 768 }, { 1600, 900 }, { 1024, 768 }, { 800, 600 }, { 640, 480 }, { 1280, 800 }, { 1920, 1080 }, { 1280, 720 },
};

double CpuMilliseconds()
{
    timespec t {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1.0e6;
}

double Median(std::vector<double> values)
{
    if (values.empty())
        return 0.0;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

[[noreturn]] void Fail(const std::string& what)
{
    std::fprintf(stderr, "resize_run: %s\n", what.c_str());
    std::exit(1);
}

// A click at the middle of the object, as SDL reports one, in window points.
void ClickCentre(World& world, SdlBackend& backend, const std::string& path)
{
    GameObject* object = world.Root().FindChild(path);
    if (object == nullptr)
        Fail("no " + path);
    const float scale = world.Root().Child(0).GetComponent<Canvas>()->ScaleFactor();
    const Vector2 centre = object->Transform().WorldRect().Center() * scale;
    SDL_Event e {};
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = static_cast<Sint32>(centre.x);
    e.button.y = static_cast<Sint32>(backend.PixelSize().y - centre.y);
    e.type = SDL_MOUSEBUTTONDOWN;
    SDL_PushEvent(&e);
    e.type = SDL_MOUSEBUTTONUP;
    SDL_PushEvent(&e);
}

std::optional<std::vector<Size>> ParseSizes(const std::string& text)
{
    std::vector<Size> sizes;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = std::min(text.find(',', at), text.size());
        const std::string item = text.substr(at, end - at);
        Size s {};
        if (std::sscanf(item.c_str(), "%dx%d", &s.width, &s.height) != 2 || s.width <= 0 || s.height <= 0)
            return std::nullopt;
        sizes.push_back(s);
        at = end + 1;
    }
    if (sizes.empty())
        return std::nullopt;
    return sizes;
}

} // namespace

int main(int argc, char** argv)
{
    RendererKind renderer = RendererKind::Software;
    std::string assets = QUILLORY_ASSETS_DIR;
    std::string screenshots;
    std::string themeName = "Classic";
    std::vector<Size> sizes = DefaultSizes;
    int rounds = 5;
    bool trace = false;
    bool openMenu = false;
    for (int n = 1; n < argc; ++n) {
        const std::string arg = argv[n];
        const bool more = n + 1 < argc;
        if (arg == "--renderer" && more) {
            renderer = std::strcmp(argv[++n], "opengl") == 0 ? RendererKind::OpenGL : RendererKind::Software;
        } else if (arg == "--assets" && more) {
            assets = argv[++n];
        } else if (arg == "--rounds" && more) {
            rounds = std::max(1, std::atoi(argv[++n]));
        } else if (arg == "--theme" && more) {
            themeName = argv[++n];
        } else if (arg == "--sizes" && more) {
            const auto parsed = ParseSizes(argv[++n]);
            if (!parsed)
                Fail("sizes are WxH,WxH,...");
            sizes = *parsed;
        } else if (arg == "--screenshots" && more) {
            screenshots = argv[++n];
        } else if (arg == "--open-menu") {
            openMenu = true;
        } else if (arg == "--trace") {
            trace = true;
        } else {
            std::fprintf(stderr, "usage: resize_run [--renderer software|opengl] [--assets DIR] [--rounds N] "
                                 "[--theme NAME] [--sizes WxH,...] [--screenshots DIR] [--open-menu] [--trace]\n");
            return 2;
        }
    }
    const auto theme = ThemeFactory::FromString(themeName);
    if (!theme)
        Fail("unknown theme " + themeName);

    // A player who has done the tutorial and seen the menu's introduction, on a phone-kind
    // device (the daily boards' rows limit), with the automatic hints off: the board rests
    // between resizes, so every frame counted is one the resize caused.
    Testing::ScopedPlatform platform;
    platform.prefs.SetInt(std::string(UseCases::Tutorial::Impl::TutorialUseCase::IsCompletedKey), 1);
    platform.prefs.SetInt(std::string(Scenes::MainMenuScene::IntroductionShowedKey), 1);
    PreferencesHelper::SetNullableBool(DeviceHelper::TabletDeviceModelKey, false);
    PreferencesHelper::SetBool(UseCases::AutoHint::Impl::PreferencesAutoHintGateway::EnabledKey, false);
    // The random level open, and a review asked for today (so no invitation covers the board).
    platform.prefs.SetInt("levelRandom", 3);
    PreferencesHelper::SetNullableLong(UseCases::Review::Impl::ReviewUseCase::ReviewedDateTimeKey, Clock::UtcNow().Ticks());
    ThemeGateway::SetCurrentTheme(*theme);

    Resources resources(assets);
    Resources* previousResources = Resources::SetCurrent(&resources);
    TextLayout text(FontFiles::Find(resources.Root()));
    TextLayout* previousText = TextLayout::SetCurrent(&text);
    SdlBackend::Settings settings;
    settings.width = 1280;
    settings.height = 720;
    settings.renderer = renderer;
    settings.text = &text;
    settings.screen = &platform.screen;
    int status = 0;
    {
        // The backend outlives the world, so that the pictures are gone before their textures.
        SdlBackend backend(settings);
        World world;
        world.AddFrameService(resources);
        world.SetBackend(&backend);
        resources.SetPictureSizeLimit(static_cast<int>(backend.PixelSize().x), static_cast<int>(backend.PixelSize().y));

        Layouts::PlatformSceneLayout::Screens screens;
        screens.tutorial = Layouts::TutorialLayout::Template();
        Scene::Instantiate(Layouts::PlatformSceneLayout::Template(std::move(screens)), world.Root());
        // Frames until nothing moves by itself: the menu (or the board) has settled. Returns
        // the longest frame's CPU milliseconds.
        auto settle = [&](int most) {
            double longest = 0.0;
            int frames = 0;
            do {
                const double before = CpuMilliseconds();
                world.Frame(1.0F / 60.0F);
                longest = std::max(longest, CpuMilliseconds() - before);
                ++frames;
            } while (frames < most && (world.NeedsNextFrame() || backend.LastFrameChanged() || backend.Settling()));
            return longest;
        };
        settle(600);
        // The random level (its board has room for all 144 tiles), dealt again until a
        // deal lays all of them. The switch's longest frame is the one a player could see stall.
        UIGameplayUseCasePresenter* board = nullptr;
        double switchFrame = 0.0;
        for (int attempt = 0; attempt < 20 && (board == nullptr || board->TileCount() != 144); ++attempt) {
            if (board != nullptr) {
                ClickCentre(world, backend, "Canvas/Gameplay/GameplayBoard/Menu");
                settle(600);
            }
            ClickCentre(world, backend, "Canvas/MainMenu/SafeArea/Levels/ButtonRandom");
            switchFrame = settle(600);
            board = Scene::FindObjectOfType<UIGameplayUseCasePresenter>();
            if (board == nullptr || world.Root().FindChild("Canvas/Gameplay") == nullptr)
                Fail("the gameplay screen did not open");
        }
        if (!ThemePictures::IsLoaded())
            Fail("the theme's pictures did not load");
        if (openMenu) {
            ClickCentre(world, backend, "Canvas/Gameplay/GameplayMenu/BtMenu");
            settle(600);
        }
        std::printf("gameplay screen: %zu tiles, %s theme, %s renderer, %s\n", board->TileCount(), themeName.c_str(),
            renderer == RendererKind::Software ? "software" : "OpenGL", SDL_GetCurrentVideoDriver());
        std::printf("switch from the main menu: longest frame %.2f ms CPU\n", switchFrame);

        std::map<std::string, std::vector<double>> bySize;
        std::map<std::string, std::vector<double>> drawnBySize;
        std::map<std::string, std::vector<double>> redrawBySize;
        std::vector<double> all;
        std::vector<double> drawnAll;
        std::vector<int> framesPerResize;
        for (int round = 0; round < rounds; ++round) {
            for (const Size& s : sizes) {
                const double before = CpuMilliseconds();
                backend.SetWindowSize(s.width, s.height);
                // Until the window has its new pixels, they are drawn and nothing moves on; then
                // on, as the window loop goes on, until the pictures have settled into their
                // copies at the new size.
                int frames = 0;
                double drawn = -1.0;
                while (frames < 600) {
                    world.Frame(1.0F / 60.0F);
                    ++frames;
                    const Vector2 pixels = backend.PixelSize();
                    const bool arrived = static_cast<int>(pixels.x) == s.width && static_cast<int>(pixels.y) == s.height;
                    const bool quiet = arrived && !backend.LastFrameChanged() && !world.NeedsNextFrame();
                    if (quiet && drawn < 0.0)
                        drawn = CpuMilliseconds() - before;
                    if (quiet && !backend.Settling())
                        break;
                    // The window system's answer may take a moment; waiting costs no CPU.
                    if (!arrived)
                        backend.WaitForEvents(0.002);
                }
                const double spent = CpuMilliseconds() - before;
                const Vector2 pixels = backend.PixelSize();
                if (static_cast<int>(pixels.x) != s.width || static_cast<int>(pixels.y) != s.height)
                    Fail("the window did not reach " + std::to_string(s.width) + "x" + std::to_string(s.height));
                const std::string name = std::to_string(s.width) + "x" + std::to_string(s.height);
                bySize[name].push_back(spent);
                drawnBySize[name].push_back(drawn);
                all.push_back(spent);
                drawnAll.push_back(drawn);
                framesPerResize.push_back(frames);
                // The yardstick: the same window drawn whole once more, without a resize.
                const double redrawStart = CpuMilliseconds();
                backend.Painter().Invalidate();
                world.Frame(1.0F / 60.0F);
                const double redraw = CpuMilliseconds() - redrawStart;
                redrawBySize[name].push_back(redraw);
                if (trace)
                    std::printf("  round %d %s: drawn %.2f, settled %.2f ms CPU in %d frames; a whole redraw %.2f ms\n",
                        round, name.c_str(), drawn, spent, frames, redraw);
                if (round == 0 && !screenshots.empty())
                    backend.SaveScreenshot(screenshots + "/resize-" + name + ".png");
            }
        }
        for (const Size& s : sizes) {
            const std::string name = std::to_string(s.width) + "x" + std::to_string(s.height);
            std::printf("%-10s median %6.2f ms CPU to the new size drawn, %6.2f settled (a whole redraw at that size %6.2f ms)\n",
                name.c_str(), Median(drawnBySize[name]), Median(bySize[name]), Median(redrawBySize[name]));
        }
        std::vector<double> frames(framesPerResize.begin(), framesPerResize.end());
        std::printf("all %zu resizes: median %.2f ms CPU to the new size drawn, %.2f with the pictures settled into their "
                    "copies (%.0f frames each), board of %zu tiles\n",
            all.size(), Median(drawnAll), Median(all), Median(frames), board->TileCount());
        if (board->TileCount() != 144)
            status = 1;
        // The screens let go of the process-wide objects before those are forgotten.
        Scene::DestroyImmediate(world.Root().Child(0));
    }
    TextLayout::SetCurrent(previousText);
    Resources::SetCurrent(previousResources);
    return status;
}
