// The game's screens in the platform scene through window size changes on the headless
// runner: the gameplay board refitted mid-game with nothing lost or dealt again, the
// tutorial's board and its banner, and the main menu's controls, at sizes from 640 by 480
// to 3840 by 2160, landscape to portrait and back.

#include "common/device/DeviceHelper.h"
#include "common/utils/PreferencesHelper.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/headless/TestDriver.h"
#include "engine/platform/Resources.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gameplay/board/UIGameplayUseCasePresenter.h"
#include "gameplay/board/UITile.h"
#include "gameplay/gameplay/IGameplayUseCaseInputPort.h"
#include "gameplay/notifications/UINotificationCenterBannerPresenter.h"
#include "gameplay/themes/ThemeFactory.h"
#include "gameplay/themes/ThemeGateway.h"
#include "layouts/platform/PlatformSceneLayout.h"
#include "layouts/tutorial/TutorialLayout.h"
#include "model/Arrangement.h"
#include "scenes/gameplay/GameplayScene.h"
#include "scenes/mainmenu/MainMenuScene.h"
#include "scenes/tutorial/TutorialUseCase.h"
#include "support/ManualClock.h"
#include "support/ScopedPlatform.h"
#include "support/StaticReset.h"
#include "support/TileTaps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <tuple>
#include <vector>

using namespace Korvanel::Games::Quillory;
using Engine::GameObject;
using Engine::Rect;
using Engine::Vector2;
using Korvanel::Common::Device::DeviceHelper;
using Korvanel::Common::Utils::PreferencesHelper;
using Layouts::PlatformSceneLayout;
using Model::Position;
using Scenes::GameplayScene;
using UseCases::Gameplay::ScreenUI::Impl::ThemeFactory;
using UseCases::Gameplay::ScreenUI::Impl::ThemeGateway;
using UseCases::Gameplay::ScreenUI::Impl::UIGameplayUseCasePresenter;
using UseCases::Gameplay::ScreenUI::Impl::UITile;
using UseCases::NotificationCenter::Impl::UINotificationCenterBannerPresenter;

namespace {

constexpr const char* Board = "Canvas/Gameplay/GameplayBoard/";

// Landscape to portrait and back, the smallest window, the largest, and a wide one.
const std::vector<Vector2> Sizes {
    { 1080.0F, 1920.0F }, { 640.0F, 480.0F }, { 3840.0F, 2160.0F }, { 2560.0F, 1080.0F }, { 720.0F, 1280.0F },
    { 1920.0F, 1080.0F },
};

std::string Name(Vector2 size)
{
    return std::to_string(static_cast<int>(size.x)) + "x" + std::to_string(static_cast<int>(size.y));
}

// Within half a unit of `room`.
bool Inside(const Rect& r, const Rect& room)
{
    constexpr float Slack = 0.5F;
    return r.x >= room.x - Slack && r.y >= room.y - Slack && r.x + r.width <= room.x + room.width + Slack
        && r.y + r.height <= room.y + room.height + Slack;
}

std::string Describe(const Rect& r)
{
    return "(" + std::to_string(r.x) + ", " + std::to_string(r.y) + ") " + std::to_string(r.width) + " by "
        + std::to_string(r.height);
}

std::map<std::tuple<int, int, int>, std::pair<int, int>> Faces(const Model::Arrangement& a)
{
    std::map<std::tuple<int, int, int>, std::pair<int, int>> faces;
    for (const auto& [p, tile] : a.Mapping())
        faces[{ p.i, p.j, p.k }] = { tile->Type().GroupId(), tile->Type().SubtileId() };
    return faces;
}

class ResizeTest : public ::testing::Test {
protected:
    ResizeTest()
    {
        Quillory::Testing::StaticReset::QuilloryContext();
        Quillory::Testing::StaticReset::MainMenuScene();
        Quillory::Testing::StaticReset::ThemeGateway();
        Quillory::Testing::StaticReset::ThemePictures();
        Quillory::Testing::StaticReset::DeviceHelper();
        resources.SetPictureSizeLimit(64, 64);
        runner.Backend().SetScreenSize({ 1920.0F, 1080.0F });
        platform.prefs.SetInt(std::string(Scenes::MainMenuScene::IntroductionShowedKey), 1);
        PreferencesHelper::SetNullableBool(DeviceHelper::TabletDeviceModelKey, false);
        ThemeGateway::SetCurrentTheme(ThemeFactory::Themes::Classic);
    }
    ~ResizeTest() override
    {
        // The screens let go of the process-wide objects before those are forgotten.
        if (runner.GetWorld().Root().ChildCount() > 0)
            Engine::Scene::DestroyImmediate(runner.GetWorld().Root().Child(0));
        Engine::Resources::SetCurrent(previousResources);
        Quillory::Testing::StaticReset::QuilloryContext();
        Quillory::Testing::StaticReset::MainMenuScene();
        Quillory::Testing::StaticReset::ThemeGateway();
        Quillory::Testing::StaticReset::ThemePictures();
        Quillory::Testing::StaticReset::DeviceHelper();
    }

    // The platform scene with the game's own screens.
    void Start(bool tutorialCompleted)
    {
        if (tutorialCompleted)
            platform.prefs.SetInt(std::string(UseCases::Tutorial::Impl::TutorialUseCase::IsCompletedKey), 1);
        PlatformSceneLayout::Screens screens;
        screens.tutorial = Layouts::TutorialLayout::Template();
        Engine::Scene::Instantiate(PlatformSceneLayout::Template(std::move(screens)), runner.GetWorld().Root());
        runner.RunFrames(2);
    }
    void Resize(Vector2 pixels)
    {
        runner.Backend().SetScreenSize(pixels);
        runner.RunFrames(1);
    }
    // The window in the surface's units.
    [[nodiscard]] Rect Window()
    {
        const Vector2 size = driver.Get("Canvas").GetComponent<Engine::Canvas>()->Size();
        return { 0.0F, 0.0F, size.x, size.y };
    }
    [[nodiscard]] UIGameplayUseCasePresenter& Presenter()
    {
        return *Engine::Scene::FindObjectOfType<UIGameplayUseCasePresenter>();
    }
    [[nodiscard]] GameplayScene& Screen() { return *Engine::Scene::FindObjectOfType<GameplayScene>(); }
    [[nodiscard]] const Model::Arrangement& Dealt() { return Screen().GameplayUseCase()->Tanzor().CurrentArrangement(); }
    [[nodiscard]] GameObject* TileObject(const Position& p)
    {
        return driver.Find(*Presenter().GetBoard(), "Tile" + p.ToString());
    }
    bool Tap(const Position& p)
    {
        GameObject* tile = TileObject(p);
        return tile != nullptr && Quillory::Testing::TapWhereVisible(driver, driver.Get("Canvas"), *tile);
    }

    // Every picture on the board lies in the board's room (the window); the bounds of all
    // of them.
    Rect ExpectBoardInside(const std::string& board)
    {
        const Rect room = driver.Get(board).Transform().WorldRect();
        EXPECT_TRUE(Inside(room, Window())) << Describe(room);
        GameObject& tiles = driver.Get(board + "/Board");
        if (tiles.ChildCount() == 0) {
            ADD_FAILURE() << "no pictures on " << board;
            return {};
        }
        Rect bounds = tiles.Child(0).Transform().WorldRect();
        for (std::size_t i = 0; i < tiles.ChildCount(); ++i) {
            const Rect r = tiles.Child(i).Transform().WorldRect();
            EXPECT_TRUE(Inside(r, room)) << tiles.Child(i).Name() << " at " << Describe(r) << " in " << Describe(room);
            const float right = std::max(bounds.x + bounds.width, r.x + r.width);
            const float top = std::max(bounds.y + bounds.height, r.y + r.height);
            bounds.x = std::min(bounds.x, r.x);
            bounds.y = std::min(bounds.y, r.y);
            bounds.width = right - bounds.x;
            bounds.height = top - bounds.y;
        }
        return bounds;
    }
    // Inside the window at each size, and where it was drawn whenever the surface has the
    // shape it was drawn on (a board left unfitted on the way would not be).
    void ExpectBoardFitted(const std::string& board, Vector2 size, const Rect& drawn)
    {
        const Rect bounds = ExpectBoardInside(board);
        if (std::abs(size.x / size.y - 16.0F / 9.0F) < 0.001F) {
            EXPECT_NEAR(bounds.x, drawn.x, 0.01F);
            EXPECT_NEAR(bounds.y, drawn.y, 0.01F);
            EXPECT_NEAR(bounds.width, drawn.width, 0.01F);
            EXPECT_NEAR(bounds.height, drawn.height, 0.01F);
        }
    }

    // At each size, every control shown below `path` lies inside the window.
    void ExpectControlsInsideAtEverySize(const std::string& path, int atLeast)
    {
        for (const Vector2 size : Sizes) {
            SCOPED_TRACE(Name(size));
            Resize(size);
            std::vector<Engine::Button*> buttons;
            driver.Get(path).GetComponentsInChildren<Engine::Button>(buttons);
            int shown = 0;
            for (Engine::Button* button : buttons) {
                if (!button->Object().ActiveInHierarchy())
                    continue;
                ++shown;
                const Rect r = button->Object().Transform().WorldRect();
                EXPECT_TRUE(Inside(r, Window())) << button->Object().Name() << " at " << Describe(r);
            }
            EXPECT_GE(shown, atLeast);
        }
    }

    Engine::Testing::ScopedPlatform platform;
    Engine::ManualClock clock { Base::DateTime(2026, 4, 9, 19, 0, 0, Base::DateTime::Kind::Utc), "America/New_York" };
    Engine::Resources resources { QUILLORY_ASSETS_DIR };
    Engine::Resources* previousResources = Engine::Resources::SetCurrent(&resources);
    Engine::HeadlessRunner runner;
    Engine::TestDriver driver { runner };
};

} // namespace

TEST_F(ResizeTest, TheBoardIsRefittedMidGameWithNothingLostOrDealtAgain)
{
    Start(true);
    ASSERT_TRUE(driver.Click("Canvas/MainMenu/SafeArea/Levels/Button3"));
    runner.RunFrames(2);
    ASSERT_NE(Engine::Scene::FindObjectOfType<GameplayScene>(), nullptr);
    const GameplayScene* screen = &Screen();
    const UseCases::Gameplay::API::Data level = *Screen().LevelData();
    const std::string board = std::string(Board).substr(0, std::string(Board).size() - 1);

    // Two matches by taps, the second still leaving when the window turns upright.
    std::vector<Position> removed;
    for (int n = 0; n < 2; ++n) {
        const Model::MatchPtr pair = Dealt().Hint();
        ASSERT_NE(pair, nullptr);
        ASSERT_TRUE(Tap(pair->P1()));
        ASSERT_TRUE(Tap(pair->P2()));
        removed.push_back(pair->P1());
        removed.push_back(pair->P2());
    }
    const int leaving = Presenter().LeavingCount();
    ASSERT_GT(leaving, 0);
    // And one tile of a third pair selected.
    const Model::MatchPtr next = Dealt().Hint();
    ASSERT_NE(next, nullptr);
    ASSERT_TRUE(Tap(next->P1()));
    const Model::TilePtr selected = Presenter().CurrentSelection();
    ASSERT_NE(selected, nullptr);
    const auto faces = Faces(Dealt());
    const std::size_t count = Presenter().TileCount();
    const Rect drawn = ExpectBoardInside(board);

    for (const Vector2 size : Sizes) {
        SCOPED_TRACE(Name(size));
        Resize(size);
        EXPECT_EQ(&Screen(), screen);
        EXPECT_EQ(*Screen().LevelData(), level);
        EXPECT_EQ(Faces(Dealt()), faces) << "the same deal";
        EXPECT_EQ(Presenter().TileCount(), count);
        for (const Position& p : removed)
            EXPECT_EQ(TileObject(p), nullptr) << p.ToString() << " came back";
        EXPECT_EQ(Presenter().CurrentSelection(), selected);
        ASSERT_NE(TileObject(next->P1()), nullptr);
        EXPECT_EQ(TileObject(next->P1())->GetComponent<UITile>()->TileImage()->GetColor(), UITile::SelectedColor);
        ExpectBoardFitted(board, size, drawn);
        if (size == Sizes.front()) {
            // The leaving pictures play on, at the new size.
            EXPECT_EQ(Presenter().LeavingCount(), leaving);
            GameObject& effects = driver.Get(std::string(Board) + "MatchEffects");
            for (std::size_t i = 0; i < effects.ChildCount(); ++i) {
                if (effects.Child(i).ActiveSelf()) {
                    EXPECT_EQ(effects.Child(i).Transform().SizeDelta(), Presenter().GetBoardProperties().TILE_SIZE);
                }
            }
        }
    }

    // The selected tile's partner, tapped where it shows now, takes the pair.
    ASSERT_TRUE(Tap(next->P2()));
    EXPECT_EQ(Presenter().TileCount(), count - 2);
    EXPECT_EQ(TileObject(next->P1()), nullptr);
    EXPECT_EQ(TileObject(next->P2()), nullptr);
}

TEST_F(ResizeTest, TheTutorialsBoardAndBannerAreReLaid)
{
    Start(false);
    auto* banners = Engine::Scene::FindObjectOfType<UINotificationCenterBannerPresenter>();
    ASSERT_NE(banners, nullptr);
    ASSERT_TRUE(driver.WaitUntil([&] { return banners->IsShowing(); }, 3.0F));
    const Rect drawn = ExpectBoardInside("Canvas/Tutorial/GameplayBoard");
    for (const Vector2 size : Sizes) {
        SCOPED_TRACE(Name(size));
        Resize(size);
        ExpectBoardFitted("Canvas/Tutorial/GameplayBoard", size, drawn);
        // The banner spans the window; its panel holds every line its message wraps to.
        GameObject& panel = driver.Get("Canvas/Banners/Panel");
        EXPECT_TRUE(Inside(panel.Transform().WorldRect(), Window())) << Describe(panel.Transform().WorldRect());
        const Engine::Text& message = *driver.Get("Canvas/Banners/Panel/Message").GetComponent<Engine::Text>();
        const float lines = Engine::TextLayout::Current().Measure(message).height;
        EXPECT_NEAR(message.Object().Transform().Size().y, lines, 0.5F);
        EXPECT_TRUE(Inside(message.Object().Transform().WorldRect(), panel.Transform().WorldRect()));
    }
}

TEST_F(ResizeTest, TheMainMenuAndTheInGameMenuKeepEveryControlInsideTheWindow)
{
    Start(true);
    // The level cards, the theme chooser's five and the community button at least.
    ExpectControlsInsideAtEverySize("Canvas/MainMenu", 11);
    ASSERT_TRUE(driver.Click("Canvas/MainMenu/SafeArea/Levels/Button1"));
    runner.RunFrames(2);
    ASSERT_TRUE(driver.Click("Canvas/Gameplay/GameplayMenu/BtMenu"));
    runner.RunFrames(30);
    ASSERT_TRUE(driver.Get("Canvas/Gameplay/GameplayMenu/Panel").ActiveSelf());
    // The board's two controls, the menu's button and its rows.
    ExpectControlsInsideAtEverySize("Canvas/Gameplay", 10);
}

TEST_F(ResizeTest, APhoneShapedWindowLaysThePhonesBoard)
{
    // A phone held upright, and the window a simulated phone gets on a desktop (its shape at
    // 720 points high): the same board, narrow as a phone's. On this day level One's is 2 by
    // 4 with four tiles.
    runner.Backend().SetScreenSize({ 1080.0F, 1920.0F });
    Start(true);
    ASSERT_TRUE(driver.Click("Canvas/MainMenu/SafeArea/Levels/Button1"));
    runner.RunFrames(2);
    const UseCases::Gameplay::API::Data phone = *Screen().LevelData();
    EXPECT_EQ(phone, UseCases::Gameplay::API::Data(91158, 64, 2, 4));
    const std::size_t tiles = Presenter().TileCount();
    EXPECT_EQ(tiles, 4U);
    ASSERT_TRUE(driver.Click(std::string(Board) + "Menu"));

    Resize({ 405.0F, 720.0F });
    ASSERT_TRUE(driver.Click("Canvas/MainMenu/SafeArea/Levels/Button1"));
    runner.RunFrames(2);
    EXPECT_EQ(*Screen().LevelData(), phone);
    EXPECT_EQ(Presenter().TileCount(), tiles);
    ExpectBoardInside("Canvas/Gameplay/GameplayBoard");
}
