// The main menu's arrangement on surfaces of many shapes, headless: every control stays on
// the surface, is large enough to tap, and no two of them overlap; it is laid again at once
// when the window changes shape; pictures at hand show as the screen is made.

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/headless/TestDriver.h"
#include "engine/platform/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "gameplay/themes/ThemeFactory.h"
#include "layouts/mainmenu/MainMenuArranger.h"
#include "layouts/mainmenu/MainMenuLayout.h"
#include "layouts/mainmenu/MenuPictures.h"
#include "layouts/platform/PlatformSceneLayout.h"
#include "layouts/themes/ThemesLayout.h"
#include "support/ManualClock.h"
#include "support/ScopedPlatform.h"
#include "support/StaticReset.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

using namespace Engine;
using Korvanel::Games::Quillory::Layouts::MainMenuArranger;
using Korvanel::Games::Quillory::Layouts::MainMenuLayout;
using Korvanel::Games::Quillory::Layouts::PlatformSceneLayout;

namespace {

// A control's rect as it was when read, with its name for the failure messages.
struct Placed {
    std::string name;
    Rect rect;
};

// The comparisons are strict, so rects that only share an edge do not overlap: with a from 0 to 10
// and b starting at 10, b.x < a.x + a.width is 10 < 10, which is false. Both axes must overlap for
// a true result.
bool Overlap(const Rect& a, const Rect& b)
{
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

class MainMenuLayoutTest : public ::testing::Test {
protected:
    // Statics left by an earlier test are cleared and the introduction is marked as shown before
    // the template is instantiated, since the menu is built from that state.
    MainMenuLayoutTest()
    {
        Quillory::Testing::StaticReset::GameScreens();
        // Pictures are kept tiny; the layout tests measure rects and not pixels.
        resources.SetPictureSizeLimit(32, 32);
        GameObject& surface = runner.GetWorld().CreateObject("Canvas");
        canvas = &surface.AddComponent<Canvas>();
        canvas->SetReferenceResolution({ PlatformSceneLayout::ReferenceWidth, PlatformSceneLayout::ReferenceHeight });
        canvas->SetMatchWidthOrHeight(PlatformSceneLayout::MatchWidthOrHeight);
        platform.prefs.SetInt("Quillory.MainMenuScene.IsIntroductionShowed", 1);
        Scene::Instantiate(MainMenuLayout::Template(), surface);
    }
    // The previous resources are put back before the member that stood in for them is destroyed.
    ~MainMenuLayoutTest() override
    {
        Resources::SetCurrent(previousResources);
        Quillory::Testing::StaticReset::GameScreens();
    }

    // The buttons and the blocks that must not overlap, in UI units of the surface.
    [[nodiscard]] std::vector<Placed> Controls()
    {
        // Rects are read anew on every call, as they change with the screen size; a list from
        // before a resize is out of date.
        std::vector<Placed> placed;
        for (const char* name : { "Button1", "Button2", "Button3", "Button4", "ButtonRandom" })
            placed.push_back({ name, driver.Get(std::string("Canvas/MainMenu/SafeArea/Levels/") + name).Transform().WorldRect() });
        for (const char* name : { "CommunityButton", "Themes", "Header/DailyChallenges", "Header/Today" })
            placed.push_back({ name, driver.Get(std::string("Canvas/MainMenu/SafeArea/") + name).Transform().WorldRect() });
        return placed;
    }

    Testing::ScopedPlatform platform;
    // 15:00 UTC in December is 16:00 in Berlin, and the clock stays there, so what the menu shows
    // does not depend on when the test runs.
    ManualClock clock { Base::DateTime(2026, 12, 23, 15, 0, 0, Base::DateTime::Kind::Utc), "Europe/Berlin" };
    Resources resources { QUILLORY_ASSETS_DIR };
    // Initialised right after the resources it installs, and before the runner, so they are
    // current by the time the constructor builds the menu.
    Resources* previousResources = Resources::SetCurrent(&resources);
    HeadlessRunner runner;
    TestDriver driver { runner };
    Canvas* canvas = nullptr;
};

} // namespace

TEST_F(MainMenuLayoutTest, FitsEverySurfaceWithoutOverlapsAndWithTappableControls)
{
    // Surfaces wider than tall expect the row, even the nearly square 800 by 760, and those taller
    // than wide expect the other arrangement.
    const struct {
        float width, height;
        bool row;
    } surfaces[] = {
        { 1280, 720, true }, { 1920, 1080, true }, { 2048, 1536, true }, { 1024, 768, true }, { 800, 760, true },
        { 1080, 1920, false }, { 1080, 2340, false }, { 1536, 2048, false }, { 720, 1280, false }, { 480, 1000, false },
    };
    for (const auto& s : surfaces) {
        SCOPED_TRACE(std::to_string(static_cast<int>(s.width)) + "x" + std::to_string(static_cast<int>(s.height)));
        // The same menu is resized over and over and given a single frame each time, so the
        // arranger has to lay everything out again within that frame.
        runner.Backend().SetScreenSize({ s.width, s.height });
        runner.RunFrames(1);
        // The bounds come from the canvas in UI units; the screen size set above is in pixels and
        // would not match the rects.
        const Vector2 size = canvas->Size();
        EXPECT_EQ(driver.Get("Canvas/MainMenu/SafeArea").GetComponent<MainMenuArranger>()->IsRow(), s.row);

        const std::vector<Placed> placed = Controls();
        for (std::size_t a = 0; a < placed.size(); ++a) {
            const Rect& r = placed[a].rect;
            EXPECT_GE(r.x, 0.0F) << placed[a].name;
            EXPECT_GE(r.y, 0.0F) << placed[a].name;
            // The small allowance is for rounding in the canvas scale, where a control may end
            // exactly at the edge.
            EXPECT_LE(r.x + r.width, size.x + 0.01F) << placed[a].name;
            EXPECT_LE(r.y + r.height, size.y + 0.01F) << placed[a].name;
            // Starting at a + 1 compares each pair once and no control with itself: nine controls
            // give 36 pairs.
            for (std::size_t b = a + 1; b < placed.size(); ++b)
                EXPECT_FALSE(Overlap(r, placed[b].rect)) << placed[a].name << " and " << placed[b].name;
        }
        // Every button a player can press, the theme chooser's and the messages' included.
        std::vector<Button*> buttons;
        driver.Get("Canvas/MainMenu").GetComponentsInChildren<Button>(buttons, true);
        // A lower bound, so that the size checks below cannot pass on a search that found too few
        // buttons.
        EXPECT_GE(buttons.size(), 14U);
        for (const Button* button : buttons) {
            const Rect r = button->Object().Transform().WorldRect();
            EXPECT_GE(r.width, 56.0F) << button->Object().Name();
            EXPECT_GE(r.height, 56.0F) << button->Object().Name();
        }
    }
}

// Without the fixture, this test sets up and takes down the statics and the current resources
// itself, because it has to prefetch before the menu is made.
TEST(MainMenuFirstFrame, PicturesAtHandShowAtOnceAndPicturesPaintedAheadAreThoseOfPaintingNow)
{
    using Korvanel::Games::Quillory::Layouts::MenuPictures;
    using Korvanel::Games::Quillory::Layouts::ThemesLayout;
    using Korvanel::Games::Quillory::UseCases::Gameplay::ScreenUI::Impl::ThemeFactory;
    Quillory::Testing::StaticReset::GameScreens();
    Testing::ScopedPlatform platform;
    platform.prefs.SetInt("Quillory.MainMenuScene.IsIntroductionShowed", 1);
    Resources resources { QUILLORY_ASSETS_DIR };
    Resources* previousResources = Resources::SetCurrent(&resources);
    resources.SetPictureSizeLimit(32, 32);
    // Returns the pictures in a fixed order, so that entry i of both rounds is the same picture.
    const auto paint = [] {
        return std::vector<PicturePtr> { MenuPictures::Card(), MenuPictures::Stars(false), MenuPictures::Stars(true),
            MenuPictures::Lock(), MenuPictures::Shade() };
    };
    // Keeps copies of the pixels and not the pictures, which would otherwise stay alive and be
    // compared with themselves in the second round.
    std::vector<std::vector<std::uint8_t>> ahead;
    MenuPictures::PaintAhead();
    for (const PicturePtr& picture : paint())
        ahead.push_back(picture->Pixels());
    // Let go, they are painted again, here and now.
    const std::vector<PicturePtr> now = paint();
    for (std::size_t i = 0; i < now.size(); ++i)
        EXPECT_EQ(now[i]->Pixels(), ahead[i]) << now[i]->Name();

    std::vector<std::string> paths = ThemesLayout::TilePaths();
    ASSERT_EQ(paths.size(), 5U);
    // The background goes in last, after the five tiles, so paths.back() names it further down.
    paths.push_back(ThemeFactory::GetCurrent().BackgroundFilePath);
    resources.PrefetchPictures(paths);
    HeadlessRunner runner;
    TestDriver driver { runner };
    GameObject& surface = runner.GetWorld().CreateObject("Canvas");
    // The canvas keeps its default scaling, as nothing here measures positions.
    surface.AddComponent<Canvas>();
    Scene::Instantiate(MainMenuLayout::Template(), surface);
    // Before any frame: the loaders took the prefetched pictures as the screen was made.
    const auto* background = driver.Get("Canvas/MainMenu/Background").GetComponent<Image>();
    ASSERT_NE(background->GetPicture(), nullptr);
    // Compares the pointers: the screen must hold the very picture the resources hand out for that
    // path, not a second copy.
    EXPECT_EQ(background->GetPicture(), resources.LoadPicture(paths.back()));
    for (const char* theme : { "Cards", "Classic", "Christmas", "Characters", "Easter" }) {
        // The theme's name appears twice in the path, as in Themes/Cards/CardsButton/Tile.
        const auto* tile = driver.Get(std::string("Canvas/MainMenu/SafeArea/Themes/") + theme + "/" + theme + "Button/Tile").GetComponent<Image>();
        EXPECT_TRUE(tile->Enabled()) << theme;
        EXPECT_NE(tile->GetPicture(), nullptr) << theme;
    }
    // The menu is destroyed while its resources are still current; only then are the previous ones
    // put back and the statics cleared.
    Scene::DestroyImmediate(driver.Get("Canvas"));
    Resources::SetCurrent(previousResources);
    Quillory::Testing::StaticReset::GameScreens();
}
