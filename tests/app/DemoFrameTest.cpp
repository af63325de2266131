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
#include "support/Screenshots.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

using namespace Engine;
using namespace Engine::Testing;
using namespace Korvanel::Games::Quillory::App;

namespace {

constexpr int Width = 640;
constexpr int Height = 360;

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
    return LoadPicture(png);
}

class DemoFrameTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { UseOffscreenSdl(); }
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

    const int differing = CountDiffering(*incremental, *whole);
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
