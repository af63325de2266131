// The main menu drawn for real (the SDL renderer on SDL's offscreen driver) in every theme on
// a landscape window and a phone-shaped surface, in the morning with two levels done, and in
// one theme in the afternoon with the random level open, with the introduction and with the
// all-done message. Every picture is written
// beside the test for a look (mainmenu-<state>-<theme>-<w>x<h>.png).

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/platform/Resources.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/sdl/SdlRunner.h"
#include "engine/text/FontFiles.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Canvas.h"
#include "gameplay/themes/ThemeFactory.h"
#include "gameplay/themes/ThemeGateway.h"
#include "layouts/mainmenu/MainMenuLayout.h"
#include "layouts/platform/PlatformSceneLayout.h"
#include "gameplay/dailychallenges/DailyChallengesGateway.h"
#include "scenes/mainmenu/MainMenuScene.h"
#include "support/ManualClock.h"
#include "support/ScopedPlatform.h"
#include "support/Screenshots.h"
#include "support/StaticReset.h"

#include <gtest/gtest.h>

#include <string>

using namespace Engine;
using namespace Engine::Testing;
using Base::DateTime;
using Base::TimeSpan;
using Korvanel::Games::Quillory::Layouts::MainMenuLayout;
using Korvanel::Games::Quillory::Layouts::PlatformSceneLayout;
using Korvanel::Games::Quillory::Scenes::MainMenuScene;
using Korvanel::Games::Quillory::UseCases::DailyChallenges::Impl::DailyChallengesGateway;
using Korvanel::Games::Quillory::UseCases::Gameplay::ScreenUI::Impl::ThemeFactory;
using Korvanel::Games::Quillory::UseCases::Gameplay::ScreenUI::Impl::ThemeGateway;

namespace {

// The state picks the clock, the stored preferences and the file name. Morning is the base that
// the other states change.
enum class State { Morning, Afternoon, Introduction, AllDone };

// Sets up clock, preferences, theme and assets first, since the menu is instantiated on top of
// them, then runs it and returns the picture read back from the written file. The result is null
// when that file cannot be loaded, so callers must test it before use.
SurfacePtr Draw(State state, ThemeFactory::Themes theme, int width, int height, const std::string& png)
{
    // Static state outlives a call, so it is reset here and again at the end. Otherwise one
    // picture could show what the one before it left behind.
    Quillory::Testing::StaticReset::GameScreens();
    ScopedPlatform platform;
    ManualClock clock(DateTime(2026, 12, 23, 9, 35, 20, DateTime::Kind::Utc), "Europe/Berlin");
    // 09:35 UTC is 10:35 in Berlin in December. Eight hours more makes it 18:35, still on the same
    // local date.
    if (state == State::AllDone || state == State::Afternoon)
        clock.Advance(TimeSpan::FromHours(8));
    // Level Four done on an earlier day: the random level is open.
    if (state == State::Afternoon)
        platform.prefs.SetInt("levelRandom", 3);
    // 23 December 2026 is day 357 of its year, the same day the manual clock shows.
    platform.prefs.SetInt("today", Base::DateTime(2026, 12, 23).DayOfYear());
    for (const char* level : { "level1", "level2" })
        platform.prefs.SetInt(level, 3);
    if (state == State::AllDone) {
        for (const char* level : { "level3", "level4" })
            platform.prefs.SetInt(level, 3);
    }
    // Only the introduction state leaves this key unset, so in the other states the introduction
    // counts as already shown.
    if (state != State::Introduction)
        platform.prefs.SetInt(std::string(MainMenuScene::IntroductionShowedKey), 1);
    ThemeGateway::SetCurrentTheme(theme);

    TextLayout text(FontFiles::Find(QUILLORY_ASSETS_DIR));
    // Puts the previous text layout and resources back when the function is left. It is declared
    // after the two objects it installs and is therefore destroyed before them, so the current
    // pointers never refer to a dead object.
    struct Installed {
        TextLayout* previousText;
        Resources* previousResources;
        ~Installed()
        {
            TextLayout::SetCurrent(previousText);
            Resources::SetCurrent(previousResources);
        }
    };
    Resources assets(QUILLORY_ASSETS_DIR);
    assets.SetPictureSizeLimit(width, height);
    // SetCurrent hands back what was installed before, and that is what the destructor restores.
    // World and backend come later and are destroyed earlier, so they still have the current text
    // and assets while they are torn down.
    const Installed installed { TextLayout::SetCurrent(&text), Resources::SetCurrent(&assets) };
    SdlBackend::Settings settings;
    settings.width = width;
    settings.height = height;
    settings.text = &text;
    World world;
    // The world is given a reference to the assets, which is why they must be declared before it
    // and outlive it.
    world.AddFrameService(assets);
    SdlBackend backend(settings);
    world.SetBackend(&backend);

    GameObject& surface = world.CreateObject("Canvas");
    auto& canvas = surface.AddComponent<Canvas>();
    canvas.SetReferenceResolution({ PlatformSceneLayout::ReferenceWidth, PlatformSceneLayout::ReferenceHeight });
    canvas.SetMatchWidthOrHeight(PlatformSceneLayout::MatchWidthOrHeight);
    Scene::Instantiate(MainMenuLayout::Template(), surface);
    SdlRunner runner(world, backend);
    // A fixed count of frames, not a wait in real time, comes before the picture.
    runner.RunFixedFrames(90);
    EXPECT_TRUE(backend.SaveScreenshot(png));
    SurfacePtr shot = LoadPicture(png);
    Quillory::Testing::StaticReset::GameScreens();
    return shot;
}

class MainMenuScreenshotTest : public ::testing::Test {
protected:
    // Runs once before the first test of the suite, so the offscreen driver is chosen before a
    // backend exists.
    static void SetUpTestSuite() { UseOffscreenSdl(); }
};

} // namespace

// Five themes at two sizes give 10 morning pictures, and the three other states in Classic add 6,
// so 16 are drawn.
TEST_F(MainMenuScreenshotTest, EveryThemeAtBothSizes)
{
    const struct {
        State state;
        const char* name;
    } states[] = { { State::Morning, "morning" }, { State::Afternoon, "afternoon" }, { State::Introduction, "intro" },
        { State::AllDone, "alldone" } };
    for (const auto& state : states) {
        // The themes are reached by casting 0 to 4, so a theme with a higher number would not be
        // drawn until this limit is raised.
        for (int t = 0; t < 5; ++t) {
            const auto theme = static_cast<ThemeFactory::Themes>(t);
            if (state.state != State::Morning && theme != ThemeFactory::Themes::Classic)
                continue;
            for (const auto& [width, height] : { std::pair { 1280, 720 }, std::pair { 1080, 1920 } }) {
                const std::string name = std::string("mainmenu-") + state.name + "-" + ThemeFactory::ToString(theme) + "-"
                    + std::to_string(width) + "x" + std::to_string(height) + ".png";
                const SurfacePtr shot = Draw(state.state, theme, width, height, name);
                ASSERT_TRUE(shot) << IMG_GetError();
                EXPECT_EQ(shot->w, width);
                EXPECT_EQ(shot->h, height);
            }
        }
    }
}
