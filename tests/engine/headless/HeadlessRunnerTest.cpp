// The headless runner runs the game the way the window loop does: one screen size for the
// world, the backend and Screen::Current() from the start, asynchronous loads that
// complete, and Application::Quit that ends the run.

#include "engine/core/GameObject.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/platform/Application.h"
#include "engine/platform/Resources.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

using namespace Engine;

namespace {

// Compares the size in the three places that hold it: the backend, the world and the current
// screen. The screen's width and height are converted to float to match the vector.
void ExpectOneSize(HeadlessRunner& runner, Vector2 pixels)
{
    EXPECT_EQ(runner.Backend().ScreenSize(), pixels);
    EXPECT_EQ(runner.GetWorld().ScreenSize(), pixels);
    EXPECT_EQ(static_cast<float>(Screen::Current().Width()), pixels.x);
    EXPECT_EQ(static_cast<float>(Screen::Current().Height()), pixels.y);
}

TEST(HeadlessRunnerTest, WorldBackendAndScreenAgreeFromConstruction)
{
    {
        HeadlessRunner runner;
        ExpectOneSize(runner, { 1080.0F, 1920.0F });
    }
    // The inner scope matters: the runner changes the current screen's size and gives it back only
    // when it is destroyed.
    EXPECT_EQ(Screen::Current().Width(), 1280) << "the built-in screen gets its size back";
    {
        HeadlessRunner runner({ 720.0F, 1280.0F });
        ExpectOneSize(runner, { 720.0F, 1280.0F });
    }
    // A test's device screen sets the size.
    Screen tablet(2048, 1536, 264.0F);
    // Installed before the runner is built, because the runner takes its size from it at
    // construction. The runner's scope closes before the old screen is put back, so its cleanup
    // still meets the tablet.
    Screen* previous = Screen::SetCurrent(&tablet);
    {
        HeadlessRunner runner;
        ExpectOneSize(runner, { 2048.0F, 1536.0F });
    }
    Screen::SetCurrent(previous);
}

TEST(HeadlessRunnerTest, ACanvasBuiltBeforeTheFirstFrameHasTheBackendsSize)
{
    HeadlessRunner runner;
    // Changes the size after construction but before any frame. The world and the screen must
    // follow at once, since the canvas is laid out without waiting for a frame.
    runner.Backend().SetScreenSize({ 1920.0F, 1080.0F });
    auto& canvas = runner.GetWorld().CreateObject("Canvas").AddComponent<Canvas>();
    ExpectOneSize(runner, { 1920.0F, 1080.0F });
    // Scaled on the width of the 1080 by 1920 reference.
    EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 1920.0F / 1080.0F);
    // The factor is 1920 / 1080, about 1.78, so the canvas is 1080 / 1.78 = 607.5 units high.
    EXPECT_FLOAT_EQ(canvas.Size().y, 1080.0F / (1920.0F / 1080.0F));
}

TEST(HeadlessRunnerTest, AsynchronousLoadsOfTheCurrentResourcesComplete)
{
    Testing::ScratchFolder assets;
    assets.Write("Note.txt", "hello");
    HeadlessRunner runner;
    {
        // Made after the runner and installed later still, so the runner has to serve whichever
        // resources are current and not those it saw at construction.
        Resources mine(assets.Path());
        Resources* previous = Resources::SetCurrent(&mine);
        const auto request = Resources::Current().LoadTextAsync("Note");
        EXPECT_TRUE(runner.GetWorld().NeedsNextFrame()) << "an idle loop would not sleep on it";
        // The load completes through the runner's frames, and three of them must be enough.
        EXPECT_TRUE(runner.RunUntil([&] { return request->IsDone(); }, 3));
        ASSERT_NE(request->Asset(), nullptr);
        EXPECT_EQ(request->Asset()->Text(), "hello");
        // Put back before the scope ends, because mine is destroyed there and must not stay
        // current.
        Resources::SetCurrent(previous);
    }
    // The built-in one too, once something uses it.
    const auto missing = Resources::Current().LoadTextAsync("No/Such/Text");
    // A load of a text that doesn't exist still has to finish, or a caller waiting on it would
    // never go on.
    EXPECT_TRUE(runner.RunUntil([&] { return missing->IsDone(); }, 3));
}

class QuitOnThirdFrame : public Component {
public:
    int frames = 0;
    int quitHooks = 0;

protected:
    void Update() override
    {
        // The equality makes the request go out exactly once, although Update runs again in the
        // frame after it.
        if (++frames == 3)
            Application::Current().Quit();
    }
    void OnApplicationQuit() override { ++quitHooks; }
};

TEST(HeadlessRunnerTest, ApplicationQuitEndsTheRunAfterTheQuitHooks)
{
    // Declared before the runner and made current first, so it is there for the component's Quit
    // call and outlives the world that uses it.
    Application application(Application::Settings {});
    Application* previous = Application::SetCurrent(&application);
    HeadlessRunner runner;
    auto& game = runner.GetWorld().CreateObject("Game").AddComponent<QuitOnThirdFrame>();
    runner.RunFrames(100);
    // The request is made in frame 3. Frame 4 still updates the component, then the quit hook runs
    // and the run stops, far short of the 100 frames asked for.
    EXPECT_EQ(game.frames, 4) << "the frame after the request ends the game";
    EXPECT_EQ(game.quitHooks, 1);
    EXPECT_TRUE(runner.GetWorld().HasQuit());
    runner.RunFor(1.0F);
    // Returns false even though the condition is true, because a game that has quit runs no
    // further.
    EXPECT_FALSE(runner.RunUntil([] { return true; }, 10));
    EXPECT_EQ(game.frames, 4) << "no frame runs after the game has quit";
    Application::SetCurrent(previous);
}

} // namespace
