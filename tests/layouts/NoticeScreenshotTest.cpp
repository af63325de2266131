// The notices drawn for real (the SDL renderer on SDL's offscreen driver) over each theme's
// background and tiles, on a landscape window and a phone-shaped surface. Every picture is
// written beside the test for a look (notices-<theme>-<w>x<h>.png); the landscape Classic
// one is also drawn whole on every frame and must match the dirty-rectangle drawing.

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/platform/Resources.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/sdl/SdlRunner.h"
#include "engine/text/FontFiles.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "layouts/notifications/NoticeLayout.h"
#include "layouts/platform/PlatformSceneLayout.h"
#include "gameplay/notifications/UINotificationCenterAlertPresenter.h"
#include "gameplay/notifications/UINotificationCenterBannerPresenter.h"
#include "support/Screenshots.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

using namespace Engine;
using namespace Engine::Testing;
using Korvanel::Games::Quillory::Layouts::NoticeLayout;
using Korvanel::Games::Quillory::Layouts::PlatformSceneLayout;
using namespace Korvanel::Games::Quillory::UseCases::NotificationCenter::Impl;

namespace {

// A theme's background and a block of its tiles where a board would be, then an alert with
// a dismiss button and a banner, drawn once they have come in.
SurfacePtr Draw(const std::string& theme, int width, int height, bool wholeFrames, const std::filesystem::path& png)
{
    TextLayout text(FontFiles::Find(QUILLORY_ASSETS_DIR));
    // The panels measure their text with the same faces the renderer draws in.
    struct Installed {
        TextLayout* previous;
        ~Installed() { TextLayout::SetCurrent(previous); }
    } installed { TextLayout::SetCurrent(&text) };
    SdlBackend::Settings settings;
    settings.width = width;
    settings.height = height;
    settings.text = &text;
    World world;
    SdlBackend backend(settings);
    world.SetBackend(&backend);
    backend.Painter().SetAlwaysFullRedraw(wholeFrames);
    Resources assets(QUILLORY_ASSETS_DIR);

    GameObject& surface = world.CreateObject("Canvas");
    auto& canvas = surface.AddComponent<Canvas>();
    canvas.SetReferenceResolution({ PlatformSceneLayout::ReferenceWidth, PlatformSceneLayout::ReferenceHeight });
    canvas.SetMatchWidthOrHeight(PlatformSceneLayout::MatchWidthOrHeight);
    GameObject& background = surface.AddChild("Background");
    background.Transform().Stretch();
    background.AddComponent<Image>().SetPicture(assets.LoadPicture("Themes/" + theme + "/Background"));
    const auto tiles = assets.LoadAllPictures("Themes/" + theme + "/TileSet");
    GameObject& board = surface.AddChild("Board");
    board.Transform().SetSizeDelta({ 12 * 48.0F, 6 * 60.0F });
    for (int n = 0; n < 72 && !tiles.empty(); ++n) {
        GameObject& tile = board.AddChild("Tile");
        tile.Transform().SetAnchors({ 0.0F, 0.0F }, { 0.0F, 0.0F });
        tile.Transform().SetPivot({ 0.0F, 0.0F });
        tile.Transform().SetAnchoredPosition({ static_cast<float>(n % 12) * 48.0F, static_cast<float>(n / 12) * 60.0F });
        tile.Transform().SetSizeDelta({ 46.0F, 58.0F });
        tile.AddComponent<Image>().SetPicture(tiles[static_cast<std::size_t>(n * 5) % tiles.size()]);
    }
    auto* alerts = Scene::Instantiate(NoticeLayout::AlertTemplate(), surface).GetComponent<UINotificationCenterAlertPresenter>();
    auto* banners = Scene::Instantiate(NoticeLayout::BannerTemplate(), surface).GetComponent<UINotificationCenterBannerPresenter>();
    SdlRunner runner(world, backend);
    runner.RunFixedFrames(2);
    banners->Show("Same tiles", "Tap two free tiles that show the same picture.", 0.0F, 0.0F);
    alerts->Show("Sounds", "This theme contains sounds! Turn sounds on or off by accessing the bottom left menu.", 0.0F,
        0.0F, std::string("Got it"));
    runner.RunFixedFrames(30);
    EXPECT_TRUE(backend.SaveScreenshot(png));
    return LoadPicture(png);
}

class NoticeScreenshotTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { UseOffscreenSdl(); }
};

TEST_F(NoticeScreenshotTest, NoticesReadOverEveryThemeAtBothSizes)
{
    for (const char* theme : { "Classic", "Cards", "Characters", "Christmas", "Easter" }) {
        for (const auto& [width, height] : { std::pair { 1280, 720 }, std::pair { 1080, 1920 } }) {
            const std::string name = std::string("notices-") + theme + "-" + std::to_string(width) + "x"
                + std::to_string(height) + ".png";
            const SurfacePtr shot = Draw(theme, width, height, false, name);
            ASSERT_TRUE(shot) << IMG_GetError();
            ASSERT_EQ(shot->w, width);
            // Pixels of the alert panel (upper middle, under its top edge at 80% of the
            // height) and of the banner (along the top): dark, whatever lies below; and
            // light text in the alert's lines.
            const int x = width / 2;
            const int alertTop = height / 5;
            int darkest = 255;
            int lightest = 0;
            for (int y = alertTop + 8; y < alertTop + 150 * height / 720 && y < height; y += 2) {
                for (int dx = -200; dx <= 200; dx += 4) {
                    const int luma = At(*shot, x + dx * width / 1280, y).Luma();
                    darkest = std::min(darkest, luma);
                    lightest = std::max(lightest, luma);
                }
            }
            EXPECT_LT(darkest, 40) << name;
            EXPECT_GT(lightest, 200) << name << ": the alert's text";
            EXPECT_LT(At(*shot, 40 * width / 1280 + 10, 30 * height / 720 + 10).Luma(), 60) << name << ": the banner";
        }
    }
}

TEST_F(NoticeScreenshotTest, DirtyRectangleFramesMatchWholeFrames)
{
    const SurfacePtr incremental = Draw("Classic", 1280, 720, false, "notices-dirty.png");
    const SurfacePtr whole = Draw("Classic", 1280, 720, true, "notices-whole.png");
    ASSERT_TRUE(incremental && whole) << IMG_GetError();
    const int differing = CountDiffering(*incremental, *whole);
    EXPECT_LE(differing, 1280 * 720 / 1000) << "compare notices-dirty.png with notices-whole.png in "
                                            << std::filesystem::current_path();
}

} // namespace
