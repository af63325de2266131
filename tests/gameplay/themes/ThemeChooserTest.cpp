// The theme chooser in its real template on the headless runner, clicked the way a player
// clicks it: the stored choice and the markers.

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/headless/TestDriver.h"
#include "engine/platform/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "gameplay/themes/ThemeAnalytics.h"
#include "gameplay/themes/ThemeFactory.h"
#include "gameplay/themes/ThemeGateway.h"
#include "gameplay/themes/ThemePictures.h"
#include "layouts/platform/PlatformSceneLayout.h"
#include "layouts/themes/ThemesLayout.h"
#include "support/ManualClock.h"
#include "support/ScopedPlatform.h"
#include "support/StaticReset.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Korvanel::Games::Quillory::UseCases::Gameplay::ScreenUI::Impl;
using Korvanel::Games::Quillory::ThemeAnalytics;
using Korvanel::Games::Quillory::Layouts::PlatformSceneLayout;
using Korvanel::Games::Quillory::Layouts::ThemesLayout;
using Themes = ThemeFactory::Themes;

namespace {

// These names build the object paths below, and Marked reports its results in this order.
const std::vector<std::string> Names { "Cards", "Classic", "Christmas", "Characters", "Easter" };

class ThemeChooserTest : public ::testing::Test {
protected:
    // The static theme state is cleared before anything opens, so that the gateway reads this
    // test's preferences and not a theme remembered from an earlier one.
    ThemeChooserTest()
    {
        Restart();
        resources.SetPictureSizeLimit(320, 180);
        surface = &runner.GetWorld().CreateObject("Canvas");
        auto& canvas = surface->AddComponent<Engine::Canvas>();
        canvas.SetReferenceResolution({ PlatformSceneLayout::ReferenceWidth, PlatformSceneLayout::ReferenceHeight });
        canvas.SetMatchWidthOrHeight(PlatformSceneLayout::MatchWidthOrHeight);
        runner.Backend().SetScreenSize({ 1280.0F, 720.0F });
    }
    // The earlier Resources go back before the member is destroyed, and the static pictures are
    // dropped so that none outlive the test.
    ~ThemeChooserTest() override
    {
        Engine::Resources::SetCurrent(previousResources);
        Restart();
    }

    static void Restart()
    {
        Quillory::Testing::StaticReset::ThemeGateway();
        Quillory::Testing::StaticReset::ThemePictures();
    }
    // Builds the real template under the canvas and runs one frame before anything is clicked or
    // measured.
    void Open()
    {
        Engine::Scene::Instantiate(ThemesLayout::Template(), *surface);
        runner.RunFrames(1);
    }
    // The themes whose marker shows.
    [[nodiscard]] std::vector<std::string> Marked() const
    {
        std::vector<std::string> shown;
        for (const std::string& name : Names) {
            // A path reads like Canvas/Themes/Easter/EasterThemeSelection. The check includes the
            // parents, so a marker under a hidden chooser does not count as showing.
            if (driver.Get("Canvas/Themes/" + name + "/" + name + "ThemeSelection").ActiveInHierarchy())
                shown.push_back(name);
        }
        return shown;
    }
    bool ClickTheme(const std::string& name) { return driver.Click("Canvas/Themes/" + name + "/" + name + "Button"); }
    // The fallback of -100 is no theme's number, so a missing key cannot pass for a stored theme,
    // not even for Cards, which is 0.
    [[nodiscard]] int Stored() { return platform.prefs.GetInt(ThemeGateway::CurrentThemeKey, -100); }

    Engine::Testing::ScopedPlatform platform;
    // June has no seasonal theme, so without a stored choice the current theme is Cards.
    Engine::ManualClock clock { Base::DateTime(2026, 6, 15, 12, 0, 0, Base::DateTime::Kind::Utc), "Europe/Berlin" };
    Engine::Resources resources { QUILLORY_ASSETS_DIR };
    // The initialiser installs the resources and keeps the earlier ones. It relies on the
    // declaration order: after resources, which it points to, and before the runner's world is
    // made.
    Engine::Resources* previousResources = Engine::Resources::SetCurrent(&resources);
    Engine::HeadlessRunner runner;
    Engine::TestDriver driver { runner };
    Engine::GameObject* surface = nullptr;
};

} // namespace

TEST_F(ThemeChooserTest, AClickStoresTheThemeAndMovesTheMarker)
{
    Open();
    EXPECT_EQ(Marked(), (std::vector<std::string> { "Cards" })) << "the June default";
    // Showing the default is not a choice: neither the theme nor the flag may be stored by opening
    // alone.
    EXPECT_FALSE(platform.prefs.HasKey(ThemeGateway::CurrentThemeKey));
    EXPECT_FALSE(platform.prefs.HasKey(ThemeAnalytics::WasThemeSelectedKey));

    // Starts away from Cards, the current theme, so that every click is a real change. Cards comes
    // fourth, to show that the default can also be chosen and stored.
    for (const Themes theme : { Themes::Christmas, Themes::Characters, Themes::Easter, Themes::Cards, Themes::Classic }) {
        const std::string name = ThemeFactory::ToString(theme);
        ASSERT_TRUE(ClickTheme(name)) << name;
        EXPECT_EQ(Stored(), static_cast<int>(theme)) << name;
        EXPECT_EQ(ThemeGateway::CurrentTheme(), theme);
        // Comparing the whole list also proves that the earlier marker went out.
        EXPECT_EQ(Marked(), (std::vector<std::string> { name }));
    }
    EXPECT_EQ(platform.prefs.GetInt(ThemeAnalytics::WasThemeSelectedKey, 0), 1);
}

TEST_F(ThemeChooserTest, AStoredValueOutsideTheFiveMarksNothingUntilAChoice)
{
    // Written before Open, because the gateway keeps the theme once it has read it.
    platform.prefs.SetInt(ThemeGateway::CurrentThemeKey, 9);
    Open();
    EXPECT_TRUE(Marked().empty());
    ASSERT_TRUE(ClickTheme("Easter"));
    EXPECT_EQ(Marked(), (std::vector<std::string> { "Easter" }));
    EXPECT_EQ(Stored(), 4);
}

TEST_F(ThemeChooserTest, MarkersFollowAChangeMadeElsewhereAndTheChooserLetsGoWhenDestroyed)
{
    Open();
    Engine::GameObject& chooser = driver.Get("Canvas/Themes");
    // Set through the gateway and not by a click, so the markers can only have moved through its
    // change event.
    ThemeGateway::SetCurrentTheme(Themes::Christmas);
    EXPECT_EQ(Marked(), (std::vector<std::string> { "Christmas" })) << "at once, without waiting for a frame";

    // The change falls in a time when the chooser is hidden. It must catch up when shown again,
    // without a further event or a frame.
    chooser.SetActive(false);
    ThemeGateway::SetCurrentTheme(Themes::Characters);
    chooser.SetActive(true);
    EXPECT_EQ(Marked(), (std::vector<std::string> { "Characters" }));

    Engine::Scene::Destroy(chooser);
    runner.RunFrames(1);
    EXPECT_FALSE(ThemeGateway::CurrentThemeChanged().HasHandlers());
    // With the chooser gone this change must reach nobody; a handler left behind would touch a
    // destroyed object.
    ThemeGateway::SetCurrentTheme(Themes::Easter);
}

TEST_F(ThemeChooserTest, ButtonsAreTouchSizedOnBothSurfacesAndShowTheirThemesTiles)
{
    // Chosen before opening, so that the pictures loaded for the next board are Classic's, which
    // the last checks compare with the chooser's tile.
    ThemeGateway::SetCurrentTheme(Themes::Classic);
    Open();
    for (const Engine::Vector2 screen : { Engine::Vector2 { 1280.0F, 720.0F }, Engine::Vector2 { 1080.0F, 1920.0F } }) {
        runner.Backend().SetScreenSize(screen);
        // The layout is measured again only after a frame at the new screen size.
        runner.RunFrames(1);
        const Engine::Rect area = surface->Transform().WorldRect();
        const Engine::Rect chooser = driver.Get("Canvas/Themes").Transform().WorldRect();
        EXPECT_GE(chooser.x, area.x) << screen.x;
        EXPECT_LE(chooser.x + chooser.width, area.x + area.width) << screen.x;
        for (const std::string& name : Names) {
            const Engine::Rect button = driver.Get("Canvas/Themes/" + name + "/" + name + "Button").Transform().WorldRect();
            // Measured in canvas units. On the phone surface 1080 pixels make 720 units, so 56
            // units are 84 pixels there.
            EXPECT_GE(button.width, 56.0F) << name;
            EXPECT_GE(button.height, 56.0F) << name;
        }
    }
    EXPECT_EQ(surface->Transform().WorldRect().width, 720.0F) << "the phone surface";

    // The tiles load in the background, as do the current theme's pictures for the next
    // board, and the two share the tile they have in common.
    auto tilesShown = [&] {
        for (const std::string& name : Names) {
            // A tile's image stays disabled until its picture has arrived, so enabled means
            // loaded.
            if (!driver.Get("Canvas/Themes/" + name + "/" + name + "Button/Tile").GetComponent<Engine::Image>()->Enabled())
                return false;
        }
        return ThemePictures::IsLoaded();
    };
    ASSERT_TRUE(runner.RunUntil(tilesShown, 300));
    const auto* classicTile = driver.Get("Canvas/Themes/Classic/ClassicButton/Tile").GetComponent<Engine::Image>();
    // Stops the test here if the set is not complete, before its first element is used.
    ASSERT_EQ(ThemePictures::TileSet().size(), 42U);
    // Compares the picture objects and not their content: the chooser and the board must share one
    // loaded tile.
    EXPECT_EQ(classicTile->GetPicture(), ThemePictures::TileSet()[0]);
    EXPECT_EQ(ThemePictures::Background(), resources.LoadPicture(ThemeFactory::Classic().BackgroundFilePath));
}
