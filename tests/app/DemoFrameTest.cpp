// The demo frame as the main program's --screenshot makes it (the SDL backend on SDL's
// offscreen driver, written as a PNG), after clicks that start the alert and the pulse:
// drawn with dirty rectangles frame by frame, it must match the same run drawn whole on
// every frame, and show the colours the scene puts where it puts them.

#include "app/DemoAudio.h"
#include "app/DemoPresenter.h"
#include "app/DemoScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/sdl/SdlRunner.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Canvas.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

using namespace Engine;
using namespace Korvanel::Games::Quillory::App;

namespace {

constexpr int Width = 640;
constexpr int Height = 360;

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

struct Rgb {
    int r, g, b;
};

Rgb At(const SDL_Surface& s, int x, int y)
{
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s.pixels) + y * s.pitch);
    Uint8 r = 0;
    Uint8 g = 0;
    Uint8 b = 0;
    SDL_GetRGB(row[x], s.format, &r, &g, &b);
    return { r, g, b };
}

bool Close(Rgb a, Rgb b)
{
    return std::abs(a.r - b.r) <= 2 && std::abs(a.g - b.g) <= 2 && std::abs(a.b - b.b) <= 2;
}

// Whether the picture has the colour at (x, y) or one pixel away.
bool MatchesNear(Rgb colour, const SDL_Surface& picture, int x, int y)
{
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const int nx = x + dx;
            const int ny = y + dy;
            if (nx >= 0 && ny >= 0 && nx < picture.w && ny < picture.h && Close(colour, At(picture, nx, ny)))
                return true;
        }
    }
    return false;
}

void Click(World& world, const char* path)
{
    GameObject* object = world.Root().FindChild(path);
    ASSERT_NE(object, nullptr) << path;
    const Canvas& canvas = *world.Root().Child(0).GetComponent<Canvas>();
    const Vector2 centre = canvas.CanvasToScreen(object->Transform().WorldRect().Center());
    SDL_Event e {};
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = static_cast<Sint32>(centre.x);
    e.button.y = static_cast<Sint32>(static_cast<float>(Height) - centre.y);
    e.type = SDL_MOUSEBUTTONDOWN;
    SDL_PushEvent(&e);
    e.type = SDL_MOUSEBUTTONUP;
    SDL_PushEvent(&e);
}

// One run of the script; returns the PNG it wrote, read back.
SurfacePtr RunScript(bool wholeFrames, const std::filesystem::path& png, int& clicks)
{
    TextLayout text(FontFiles::Find(QUILLORY_ASSETS_DIR));
    // The alert measures its text with the faces the renderer draws in.
    struct Installed {
        TextLayout* previous;
        ~Installed() { TextLayout::SetCurrent(previous); }
    } installed { TextLayout::SetCurrent(&text) };
    DemoAudio audio;
    SdlBackend::Settings settings;
    settings.width = Width;
    settings.height = Height;
    settings.text = &text;
    World world;
    SdlBackend backend(settings);
    world.SetBackend(&backend);
    backend.Painter().SetAlwaysFullRedraw(wholeFrames);
    const DemoPresenter& presenter
        = *Scene::Instantiate(DemoScene::Template({}, audio), world.Root()).GetComponent<DemoPresenter>();
    SdlRunner runner(world, backend);
    runner.RunFixedFrames(2);
    Click(world, "Demo/Panel/Hint");
    runner.RunFixedFrames(7);
    // Half-way through the alert's coming in, while it still moves.
    Click(world, "Demo/Panel/Show");
    runner.RunFixedFrames(9);
    clicks = presenter.Clicks();
    EXPECT_TRUE(backend.SaveScreenshot(png));
    SurfacePtr loaded(IMG_Load(png.c_str()), &SDL_FreeSurface);
    if (!loaded)
        return loaded;
    return SurfacePtr(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0), &SDL_FreeSurface);
}

class DemoFrameTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // No display, no sound card and no session bus needed (the CI may have set these).
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 0);
    }
};

TEST_F(DemoFrameTest, DirtyRectangleFramesMatchWholeFramesAndShowTheScene)
{
    int incrementalClicks = 0;
    int wholeClicks = 0;
    const SurfacePtr incremental = RunScript(false, "demo-frame.png", incrementalClicks);
    const SurfacePtr whole = RunScript(true, "demo-frame-whole.png", wholeClicks);
    ASSERT_TRUE(incremental && whole) << IMG_GetError();
    ASSERT_EQ(incremental->w, Width);
    ASSERT_EQ(incremental->h, Height);
    EXPECT_EQ(incrementalClicks, 2) << "both clicks came through SDL's events";
    EXPECT_EQ(wholeClicks, 2);

    // SDL's software renderer samples a scaled picture one source pixel off where a clip
    // rectangle cuts through it, so along the edges of a dirty rectangle that crosses tiles
    // a line may come out shifted by a pixel. Anything a missed or stale rectangle leaves
    // (the alert fades in: its every pixel changes from frame to frame) matches nothing
    // nearby.
    int differing = 0;
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            if (!MatchesNear(At(*incremental, x, y), *whole, x, y))
                ++differing;
        }
    }
    EXPECT_LE(differing, Width * Height / 1000) << "compare demo-frame.png with demo-frame-whole.png in "
                                                << std::filesystem::current_path();

    // The background below the board, a tile's ivory face, the orange Show button, and the
    // alert darkening the tiles of the board's upper rows while it comes in.
    const Rgb background = At(*incremental, 5, Height - 5);
    EXPECT_NEAR(background.r, 23, 3);
    EXPECT_NEAR(background.g, 69, 3);
    const Rgb ivory = At(*incremental, 14, 60);
    EXPECT_GT(ivory.r, 200);
    EXPECT_GT(ivory.g, 200);
    const Rgb button = At(*incremental, 540, 25);
    EXPECT_GT(button.r, 180);
    EXPECT_LT(button.b, 90);
    const Rgb alert = At(*incremental, 185, 70);
    EXPECT_LT(alert.r, 150) << "the alert is over the tiles";
}

} // namespace
