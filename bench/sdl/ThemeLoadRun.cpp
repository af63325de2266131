// A measured run of a theme screen on the SDL backend: the background covering the window,
// a board of 144 tiles and the theme chooser. The chooser's buttons are clicked one after
// the other, and each theme's pictures load in the background while the frames go on; the
// run reports how long the frames took while a theme loaded (the worst is what a player
// would see as a stall) and the peak memory of the process.
//
//     theme_load_run [--width W] [--height H] [--renderer software|opengl] [--assets DIR]
//                    [--theme Cards|Classic|Christmas|Characters|Easter]
//                    [--screenshot FILE] [--hold]
//
// --theme starts on that theme; --hold ends once it is in (for peak memory under
// /usr/bin/time; --assets with a folder holding only Fonts/ gives the same screen without
// any theme picture, the yardstick). --screenshot writes the last frame.

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/platform/MemoryPlayerPrefs.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Resources.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/text/FontFiles.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "gameplay/themes/ThemeFactory.h"
#include "gameplay/themes/ThemeGateway.h"
#include "gameplay/themes/ThemePictures.h"
#include "layouts/platform/PlatformSceneLayout.h"
#include "layouts/themes/ThemesLayout.h"

#include <SDL.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

using namespace Engine;
using namespace Korvanel::Games::Quillory;
using UseCases::Gameplay::ScreenUI::Impl::ThemeFactory;
using UseCases::Gameplay::ScreenUI::Impl::ThemeGateway;
using UseCases::Gameplay::ScreenUI::Impl::ThemePictures;
using Themes = ThemeFactory::Themes;

namespace {

constexpr int Columns = 18;
constexpr int Rows = 8;

// Stands in for the board presenter: shows the loaded theme's pictures once they are in.
class ThemeBoard : public Component {
public:
    Image* background = nullptr;
    std::vector<Image*> tiles;
    bool showing = false;

protected:
    void Update() override
    {
        if (!ThemePictures::IsLoaded()) {
            showing = false;
            return;
        }
        const PictureSet& set = ThemePictures::TileSet();
        if (showing || set.empty())
            return;
        background->SetPicture(ThemePictures::Background());
        for (std::size_t i = 0; i < tiles.size(); ++i)
            tiles[i]->SetPicture(set[(i * 7) % set.size()]);
        showing = true;
    }
};

ThemeBoard& BuildScreen(World& world)
{
    GameObject& surface = world.CreateObject("Canvas");
    auto& canvas = surface.AddComponent<Canvas>();
    canvas.SetReferenceResolution({ Layouts::PlatformSceneLayout::ReferenceWidth, Layouts::PlatformSceneLayout::ReferenceHeight });
    canvas.SetMatchWidthOrHeight(Layouts::PlatformSceneLayout::MatchWidthOrHeight);
    auto& board = surface.AddComponent<ThemeBoard>();

    GameObject& background = surface.AddChild("Background");
    background.Transform().Stretch();
    board.background = &background.AddComponent<Image>();
    board.background->SetFit(ImageFit::Cover);
    board.background->SetColor({ 1.0F, 1.0F, 1.0F });
    board.background->SetRaycastTarget(false);

    GameObject& tiles = surface.AddChild("Board");
    tiles.Transform().SetAnchors({ 0.5F, 1.0F }, { 0.5F, 1.0F });
    tiles.Transform().SetPivot({ 0.5F, 1.0F });
    tiles.Transform().SetAnchoredPosition({ 0.0F, -24.0F });
    tiles.Transform().SetSizeDelta({ Columns * 34.0F, Rows * 42.0F });
    for (int n = 0; n < Columns * Rows; ++n) {
        GameObject& tile = tiles.AddChild("Tile" + std::to_string(n));
        tile.Transform().SetAnchors({ 0.0F, 1.0F }, { 0.0F, 1.0F });
        tile.Transform().SetPivot({ 0.0F, 1.0F });
        tile.Transform().SetAnchoredPosition({ static_cast<float>(n % Columns) * 34.0F, -static_cast<float>(n / Columns) * 42.0F });
        tile.Transform().SetSizeDelta({ 32.0F, 40.0F });
        auto& image = tile.AddComponent<Image>();
        image.SetColor(Color::White());
        image.SetRaycastTarget(false);
        board.tiles.push_back(&image);
    }
    Scene::Instantiate(Layouts::ThemesLayout::Template(), surface);
    return board;
}

void ClickCentre(World& world, const std::string& path, int windowHeight)
{
    GameObject* object = world.Root().FindChild(path);
    if (object == nullptr) {
        std::fprintf(stderr, "theme_load_run: no %s\n", path.c_str());
        std::exit(1);
    }
    const float scale = world.Root().Child(0).GetComponent<Canvas>()->ScaleFactor();
    const Vector2 centre = object->Transform().WorldRect().Center() * scale;
    SDL_Event e {};
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = static_cast<Sint32>(centre.x);
    e.button.y = static_cast<Sint32>(static_cast<float>(windowHeight) - centre.y);
    e.type = SDL_MOUSEBUTTONDOWN;
    SDL_PushEvent(&e);
    e.type = SDL_MOUSEBUTTONUP;
    SDL_PushEvent(&e);
}

struct Timing {
    std::string theme;
    int frames = 0;
    // The frames while the pictures load, and the one that first draws them (their
    // textures made, the whole window drawn again).
    double worst = 0.0;
    double total = 0.0;
    double shown = 0.0;
};

double PeakMegabytes()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

} // namespace

int main(int argc, char** argv)
{
    int width = 1280;
    int height = 720;
    RendererKind renderer = RendererKind::Software;
    std::string assets = QUILLORY_ASSETS_DIR;
    std::string screenshot;
    std::string start = "Cards";
    bool hold = false;
    for (int n = 1; n < argc; ++n) {
        const std::string arg = argv[n];
        const bool more = n + 1 < argc;
        if (arg == "--width" && more)
            width = std::atoi(argv[++n]);
        else if (arg == "--height" && more)
            height = std::atoi(argv[++n]);
        else if (arg == "--renderer" && more)
            renderer = std::strcmp(argv[++n], "opengl") == 0 ? RendererKind::OpenGL : RendererKind::Software;
        else if (arg == "--assets" && more)
            assets = argv[++n];
        else if (arg == "--theme" && more)
            start = argv[++n];
        else if (arg == "--screenshot" && more)
            screenshot = argv[++n];
        else if (arg == "--hold")
            hold = true;
        else {
            std::fprintf(stderr, "usage: theme_load_run [--width W] [--height H] [--renderer software|opengl] [--assets DIR] "
                                 "[--theme NAME] [--screenshot FILE] [--hold]\n");
            return 2;
        }
    }
    const std::optional<Themes> startTheme = ThemeFactory::FromString(start);
    if (!startTheme) {
        std::fprintf(stderr, "theme_load_run: unknown theme %s\n", start.c_str());
        return 2;
    }

    MemoryPlayerPrefs prefs;
    PlayerPrefs::SetCurrent(&prefs);
    Resources resources(assets);
    Resources::SetCurrent(&resources);
    TextLayout text(FontFiles::Find(resources.Root()));
    TextLayout::SetCurrent(&text);
    SdlBackend::Settings settings;
    settings.width = width;
    settings.height = height;
    settings.renderer = renderer;
    settings.text = &text;
    // The backend outlives the world, so that the pictures are gone before their textures.
    SdlBackend backend(settings);
    World world;
    world.AddFrameService(resources);
    world.SetBackend(&backend);
    const Vector2 pixels = backend.PixelSize();
    resources.SetPictureSizeLimit(static_cast<int>(pixels.x), static_cast<int>(pixels.y));

    ThemeGateway::SetCurrentTheme(*startTheme);
    ThemeBoard& board = BuildScreen(world);

    using Clock = std::chrono::steady_clock;
    auto frame = [&] {
        const auto before = Clock::now();
        world.Frame(1.0F / 60.0F);
        return std::chrono::duration<double, std::milli>(Clock::now() - before).count();
    };
    // Frames until the board shows the current theme (and the chooser's tiles are in).
    const bool trace = std::getenv("THEME_LOAD_TRACE") != nullptr;
    auto untilShown = [&](Timing& timing) {
        for (;;) {
            const double ms = frame();
            if (trace)
                std::printf("  %s frame %d: %.2f ms\n", timing.theme.c_str(), timing.frames, ms);
            if (board.showing && timing.frames > 0) {
                timing.shown = ms;
                return;
            }
            timing.worst = std::max(timing.worst, ms);
            timing.total += ms;
            // Without theme pictures the board never changes.
            if (++timing.frames == 600 || (ThemePictures::IsLoaded() && ThemePictures::TileSet().empty()))
                return;
        }
    };

    Timing first { start };
    untilShown(first);
    if (hold) {
        frame();
        if (!screenshot.empty() && !backend.SaveScreenshot(screenshot))
            return 1;
        std::printf("%s: %d frames to load, worst %.2f ms, shown in %.2f ms; peak %.1f MB\n", start.c_str(), first.frames,
            first.worst, first.shown, PeakMegabytes());
        return 0;
    }

    std::vector<Timing> timings { first };
    for (const Themes t : { Themes::Classic, Themes::Christmas, Themes::Characters, Themes::Easter, Themes::Cards }) {
        const std::string name = ThemeFactory::ToString(t);
        // A few idle frames, then the click and every frame until the board shows it.
        for (int n = 0; n < 5; ++n)
            frame();
        ClickCentre(world, "Canvas/Themes/" + name + "/" + name + "Button", static_cast<int>(pixels.y));
        Timing timing { name };
        untilShown(timing);
        timings.push_back(timing);
    }
    if (trace) {
        for (int n = 0; n < 3; ++n) {
            backend.Painter().Invalidate();
            std::printf("  a whole redraw without uploads: %.2f ms\n", frame());
        }
    }
    double worst = 0.0;
    double worstShown = 0.0;
    for (const Timing& t : timings) {
        std::printf("%-10s %3d frames to load, worst %5.2f ms, mean %5.2f ms; first drawn in %5.2f ms\n", t.theme.c_str(),
            t.frames, t.worst, t.total / t.frames, t.shown);
        // The first theme loads beside the building of the screen.
        if (&t != &timings.front()) {
            worst = std::max(worst, t.worst);
            worstShown = std::max(worstShown, t.shown);
        }
    }
    std::printf("worst frame while a chosen theme loads: %.2f ms; worst frame that first draws it: %.2f ms; peak %.1f MB\n",
        worst, worstShown, PeakMegabytes());
    return screenshot.empty() || backend.SaveScreenshot(screenshot) ? 0 : 1;
}
