// The tutorial's three boards drawn for real (the SDL renderer on SDL's offscreen driver) in
// the platform scene, on a landscape window and a phone-shaped surface, each with its
// opening banner. Every picture is written beside the test for a look
// (tutorial-<step>-<w>x<h>.png); each board must lie whole on the surface, clear of the
// banner and of the undo control.

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/platform/Resources.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/sdl/SdlRunner.h"
#include "engine/text/FontFiles.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "gameplay/board/UIGameplayUseCasePresenter.h"
#include "gameplay/themes/ThemeGateway.h"
#include "layouts/platform/PlatformSceneLayout.h"
#include "layouts/tutorial/TutorialLayout.h"
#include "model/Arrangement.h"
#include "gameplay/notifications/UINotificationCenterAlertPresenter.h"
#include "gameplay/notifications/UINotificationCenterBannerPresenter.h"
#include "scenes/tutorial/MappingFactory.h"
#include "support/ScopedPlatform.h"
#include "support/Screenshots.h"
#include "support/StaticReset.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace Engine;
using namespace Engine::Testing;
using namespace Korvanel::Games::Quillory;
using Layouts::PlatformSceneLayout;
using Layouts::TutorialLayout;
using UseCases::Gameplay::ScreenUI::Impl::UIGameplayUseCasePresenter;
using UseCases::NotificationCenter::Impl::UINotificationCenterAlertPresenter;
using UseCases::NotificationCenter::Impl::UINotificationCenterBannerPresenter;
using UseCases::Tutorial::Impl::MappingFactory;

namespace {

// The bounds of the world corners of `objects`.
Rect Bounds(const std::vector<const GameObject*>& objects)
{
    float minX = 1e9F, minY = 1e9F, maxX = -1e9F, maxY = -1e9F;
    for (const GameObject* object : objects)
        for (const Vector2 corner : object->Transform().WorldCorners()) {
            // The limits start inverted, at 1e9 and -1e9, so the first corner replaces all four of
            // them. Corners (2, 3) and (8, 7) give minX 2, maxX 8, minY 3, maxY 7 and so a rect at
            // (2, 3) of 6 by 4. Using corners keeps the bounds right for rotated or scaled
            // objects.
            minX = std::min(minX, corner.x);
            maxX = std::max(maxX, corner.x);
            minY = std::min(minY, corner.y);
            maxY = std::max(maxY, corner.y);
        }
    // An empty list leaves the limits inverted and gives a negative width and height, so callers
    // pass at least one object.
    return { minX, minY, maxX - minX, maxY - minY };
}

bool Overlap(const Rect& a, const Rect& b)
{
    // The comparisons are strict, so rects that only share an edge do not overlap: with a from x 0
    // to 10 and b starting at x 10, the test 10 < 10 fails.
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Clears the board on screen through its tiles' buttons, in the first order that works.
void Clear(GameObject& board, Model::TileMapping mapping)
{
    // A second model of the same board, kept in step with the one on screen. It supplies the
    // hints, while the clicks go through the real buttons, so the mapping must be the one the
    // screen shows.
    Model::Arrangement a(std::move(mapping));
    while (!a.IsEmpty()) {
        const auto hint = a.Hint();
        // No hint while tiles remain means the board is stuck. The assertion returns from this
        // function only; the calling test goes on with the board not cleared.
        ASSERT_NE(hint, nullptr);
        for (const auto& p : { hint->P1(), hint->P2() })
            board.FindChild("Tile" + p.ToString())->GetComponent<Button>()->Click();
        // The pair leaves the model too, otherwise the next hint would name the same two tiles
        // again.
        a.Match(hint);
    }
}

class TutorialScreenshotTest : public ::testing::Test {
protected:
    // Runs once before the first test of the suite, so the offscreen driver is chosen before an
    // SdlBackend is built.
    static void SetUpTestSuite() { UseOffscreenSdl(); }
};

} // namespace

TEST_F(TutorialScreenshotTest, EachBoardLiesWholeAndClearOfTheBannerAtBothSizes)
{
    // Functions rather than finished mappings: the loop below needs a fresh mapping twice for each
    // step, once to count its tiles and once to clear it. Their order must be the order in which
    // the tutorial shows its boards, since the step number picks from this list.
    const std::vector<Model::TileMapping (*)()> boards { &MappingFactory::SameTiles, &MappingFactory::ExtraLayers,
        &MappingFactory::SlightlyHard };
    for (const auto& [width, height] : { std::pair { 1280, 720 }, std::pair { 1080, 1920 } }) {
        ScopedPlatform platform;
        Quillory::Testing::StaticReset::QuilloryContext();
        TextLayout text(FontFiles::Find(QUILLORY_ASSETS_DIR));
        // Puts the former current objects back when the pass ends, also when an assertion leaves
        // the test early. It is declared after the text layout and the assets and before the
        // world, so it runs once the world is gone but while both objects still exist, and no
        // current pointer is left dangling.
        struct Installed {
            TextLayout* previousText;
            Resources* previousResources;
            ~Installed()
            {
                TextLayout::SetCurrent(previousText);
                Resources::SetCurrent(previousResources);
                Quillory::Testing::StaticReset::QuilloryContext();
                Quillory::Testing::StaticReset::ThemeGateway();
            }
        };
        Resources assets(QUILLORY_ASSETS_DIR);
        // SetCurrent hands back the object it replaces, which is what the destructor restores.
        Installed installed { TextLayout::SetCurrent(&text), Resources::SetCurrent(&assets) };
        platform.screen.SetSize(width, height);
        SdlBackend::Settings settings;
        settings.width = width;
        settings.height = height;
        settings.text = &text;
        settings.screen = &platform.screen;
        World world;
        SdlBackend backend(settings);
        world.SetBackend(&backend);
        // Only the tutorial's template brings content; the other two slots get functions that add
        // nothing.
        GameObject& canvasObject = Scene::Instantiate(
            PlatformSceneLayout::Template({ TutorialLayout::Template(), [](GameObject&) { }, [](GameObject&) { } }),
            world.Root());
        SdlRunner runner(world, backend);
        runner.RunFixedFrames(2);
        auto* canvas = canvasObject.GetComponent<Canvas>();
        auto* presenter = Scene::FindObjectOfType<UIGameplayUseCasePresenter>();
        auto* banners = Scene::FindObjectOfType<UINotificationCenterBannerPresenter>();
        auto* alerts = Scene::FindObjectOfType<UINotificationCenterAlertPresenter>();
        // All three are dereferenced in the loop below, so a missing one ends the test here.
        ASSERT_TRUE(presenter && banners && alerts);

        // One scene plays through all the boards: each pass clears its board, which brings up the
        // next, so the passes depend on one another and cannot be reordered.
        for (std::size_t step = 0; step < boards.size(); ++step) {
            const std::string name = "tutorial-" + std::to_string(step + 1) + "-" + std::to_string(width) + "x"
                + std::to_string(height);
            SCOPED_TRACE(name);
            runner.RunFixedFrames(60);
            // The banner has to be up at this moment, or the overlap check below would not measure
            // it where the player sees it.
            ASSERT_TRUE(banners->IsShowing());
            ASSERT_TRUE(backend.SaveScreenshot(name + ".png"));
            // Reading the file back proves that a picture that can be decoded was written, not
            // merely that saving reported success.
            ASSERT_TRUE(LoadPicture(name + ".png")) << IMG_GetError();

            // Asked for anew in each pass, since the board changes from step to step.
            GameObject& board = *presenter->GetBoard();
            std::vector<const GameObject*> tiles;
            for (std::size_t n = 0; n < board.ChildCount(); ++n)
                tiles.push_back(&board.Child(n));
            // Ties the board on screen to the expected step, and shows that its children are the
            // tiles and nothing else.
            ASSERT_EQ(tiles.size(), boards[step]().size());
            const Rect drawn = Bounds(tiles);
            // The canvas rect is in world units like the tile corners, so the two compare directly
            // without a conversion to pixels.
            const Rect surface = canvasObject.Transform().WorldRect();
            EXPECT_GE(drawn.x, surface.x);
            EXPECT_GE(drawn.y, surface.y);
            EXPECT_LE(drawn.x + drawn.width, surface.x + surface.width);
            EXPECT_LE(drawn.y + drawn.height, surface.y + surface.height);
            EXPECT_FALSE(Overlap(drawn, Bounds({ canvasObject.FindChild("Banners/Panel") })));
            EXPECT_FALSE(Overlap(drawn, Bounds({ canvasObject.FindChild("Tutorial/GameplayBoard/Undo") })));
            // Large enough to tap: a tile at least 48 window pixels wide.
            EXPECT_GE(canvas->CanvasToScreen(tiles.front()->Transform().WorldRect().Max()).x
                    - canvas->CanvasToScreen(tiles.front()->Transform().WorldRect().Min()).x,
                48.0F);

            // Comes after the measurements because it empties the board.
            Clear(board, boards[step]());
            // The closing alert: in, 1.5 s, out; then the next board.
            runner.RunFixedFrames(200);
            // An alert still up would cover the next board's picture.
            EXPECT_FALSE(alerts->IsShowing());
        }
    }
}
