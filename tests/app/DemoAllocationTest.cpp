// The demo as the main program runs it (the SDL backend on SDL's offscreen driver, the SDL
// audio output) touches the heap on no frame once it has settled: neither idle nor while
// its two tiles pulse, past the frame where the renderer's caches sweep.

#include "app/DemoAudio.h"
#include "app/DemoPresenter.h"
#include "app/DemoScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/sdl/SdlAudio.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/sdl/SdlRunner.h"
#include "engine/text/TextLayout.h"
#include "support/CountingAllocator.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace Engine;
using namespace Korvanel::Games::Quillory::App;
using Support::CountingAllocator;

namespace {

TEST(DemoSteadyState, IdleAndPulsingFramesAllocateNothing)
{
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 0);
    TextLayout text(FontFiles::Find(QUILLORY_ASSETS_DIR));
    TextLayout* const previous = TextLayout::SetCurrent(&text);
    {
        DemoAudio audio;
        SdlBackend::Settings settings;
        settings.width = 1280;
        settings.height = 720;
        settings.text = &text;
        World world;
        SdlBackend backend(settings);
        world.SetBackend(&backend);
        SdlAudio output(world);
        DemoPresenter& presenter
            = *Scene::Instantiate(DemoScene::Template({}, audio), world.Root()).GetComponent<DemoPresenter>();
        SdlRunner runner(world, backend);
        runner.RunFixedFrames(5);

        std::size_t before = CountingAllocator::Count();
        runner.RunFixedFrames(100);
        EXPECT_EQ(CountingAllocator::Count() - before, 0U) << "idle";

        presenter.SetPulsing(true);
        runner.RunFixedFrames(60);
        before = CountingAllocator::Count();
        // Past frame 120, where the caches sweep what was not drawn.
        runner.RunFixedFrames(200);
        EXPECT_EQ(CountingAllocator::Count() - before, 0U) << "pulsing";
        EXPECT_TRUE(presenter.IsPulsing());
    }
    TextLayout::SetCurrent(previous);
}

} // namespace
