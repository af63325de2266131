// The main menu as the window draws it (the SDL backend on SDL's offscreen driver) touches
// the heap on no frame once it has settled, while its clock stands still: the per-frame
// refresh of the marks, the locks and the countdowns writes nothing that has not changed.

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/platform/Resources.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/sdl/SdlRunner.h"
#include "engine/text/FontFiles.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Canvas.h"
#include "layouts/mainmenu/MainMenuLayout.h"
#include "layouts/platform/PlatformSceneLayout.h"
#include "support/CountingAllocator.h"
#include "support/ManualClock.h"
#include "support/ScopedPlatform.h"
#include "support/Screenshots.h"
#include "support/StaticReset.h"

#include <gtest/gtest.h>

using namespace Engine;
using Korvanel::Games::Quillory::Layouts::MainMenuLayout;
using Korvanel::Games::Quillory::Layouts::PlatformSceneLayout;
using Support::CountingAllocator;

namespace {

TEST(MainMenuSteadyState, FramesAllocateNothingWhileTheClockStandsStill)
{
    Testing::UseOffscreenSdl();
    Quillory::Testing::StaticReset::GameScreens();
    {
        Testing::ScopedPlatform platform;
        platform.prefs.SetInt("Quillory.MainMenuScene.IsIntroductionShowed", 1);
        // Before noon with two levels done, and after it with all four: both countdowns run.
        for (const int hour : { 9, 17 }) {
            SCOPED_TRACE(hour);
            ManualClock clock(Base::DateTime(2026, 12, 23, hour, 35, 20, Base::DateTime::Kind::Utc), "Europe/London");
            platform.prefs.SetInt("today", Base::DateTime(2026, 12, 23).DayOfYear());
            for (const char* level : { "level1", "level2", "level3", "level4" })
                platform.prefs.SetInt(level, hour > 12 || level[5] < '3' ? 3 : 0);
            TextLayout text(FontFiles::Find(QUILLORY_ASSETS_DIR));
            TextLayout* const previousText = TextLayout::SetCurrent(&text);
            Resources assets(QUILLORY_ASSETS_DIR);
            Resources* const previousResources = Resources::SetCurrent(&assets);
            {
                SdlBackend::Settings settings;
                settings.width = 1280;
                settings.height = 720;
                settings.text = &text;
                World world;
                world.AddFrameService(assets);
                SdlBackend backend(settings);
                world.SetBackend(&backend);
                GameObject& surface = world.CreateObject("Canvas");
                auto& canvas = surface.AddComponent<Canvas>();
                canvas.SetReferenceResolution({ PlatformSceneLayout::ReferenceWidth, PlatformSceneLayout::ReferenceHeight });
                canvas.SetMatchWidthOrHeight(PlatformSceneLayout::MatchWidthOrHeight);
                Scene::Instantiate(MainMenuLayout::Template(), surface);
                SdlRunner runner(world, backend);
                // Past the pictures' loading, the all-done message's animation and the
                // frame where the renderer's caches sweep.
                runner.RunFixedFrames(150);
                const std::size_t before = CountingAllocator::Count();
                runner.RunFixedFrames(150);
                EXPECT_EQ(CountingAllocator::Count() - before, 0U);
            }
            Resources::SetCurrent(previousResources);
            TextLayout::SetCurrent(previousText);
            Quillory::Testing::StaticReset::GameScreens();
        }
    }
}

} // namespace
