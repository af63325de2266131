// The tutorial screen in the platform scene, played as a first-time player plays it: every
// board cleared by taps on its tiles through the test driver, each step's banners at their
// match counts, each closing alert, the automatic hints, the completion stored only at the
// very end, and the way on to the main menu.

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/headless/TestDriver.h"
#include "engine/platform/Resources.h"
#include "gameplay/themes/ThemeGateway.h"
#include "gameplay/board/UIGameplayUseCasePresenter.h"
#include "layouts/platform/PlatformSceneLayout.h"
#include "layouts/tutorial/TutorialLayout.h"
#include "model/Arrangement.h"
#include "scenes/mainmenu/MainMenuScene.h"
#include "gameplay/notifications/UINotificationCenterAlertPresenter.h"
#include "gameplay/notifications/UINotificationCenterBannerPresenter.h"
#include "scenes/tutorial/MappingFactory.h"
#include "scenes/tutorial/TutorialScene.h"
#include "scenes/tutorial/TutorialUseCase.h"
#include "support/ScopedPlatform.h"
#include "support/StaticReset.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <variant>
#include <vector>

using namespace Korvanel::Games::Quillory;
using Layouts::PlatformSceneLayout;
using Layouts::TutorialLayout;
using Model::Arrangement;
using Model::Position;
using UseCases::Gameplay::ScreenUI::Impl::UIGameplayUseCasePresenter;
using UseCases::NotificationCenter::Impl::UINotificationCenterAlertPresenter;
using UseCases::NotificationCenter::Impl::UINotificationCenterBannerPresenter;
using UseCases::Tutorial::Impl::MappingFactory;
using UseCases::Tutorial::Impl::TutorialUseCase;

namespace {

// A way through a board: the first free pair in the board's order, again and again, found
// on a copy of the board (what a player sees), never asked of the game.
std::vector<std::pair<Position, Position>> WayThrough(Model::TileMapping mapping)
{
    Arrangement board(std::move(mapping));
    std::vector<std::pair<Position, Position>> way;
    while (!board.IsEmpty()) {
        std::vector<Position> free;
        for (const auto& [p, tile] : board.Mapping())
            if (board.CurrentConfiguration().IsAvailable(p))
                free.push_back(p);
        bool found = false;
        for (std::size_t a = 0; a < free.size() && !found; ++a)
            for (std::size_t b = a + 1; b < free.size() && !found; ++b) {
                const auto& face = (*board.Mapping().find(free[a]))->Type();
                if (face == (*board.Mapping().find(free[b]))->Type()) {
                    board.Match(std::make_shared<Model::Match>(free[a], free[b], face));
                    way.emplace_back(free[a], free[b]);
                    found = true;
                }
            }
        if (!found) {
            ADD_FAILURE() << "the board is blocked";
            break;
        }
    }
    return way;
}

class TutorialPlayTest : public ::testing::Test {
protected:
    TutorialPlayTest()
    {
        Quillory::Testing::StaticReset::QuilloryContext();
        previousResources = Engine::Resources::SetCurrent(&assets);
    }
    ~TutorialPlayTest() override
    {
        if (platformScene != nullptr)
            Engine::Scene::DestroyImmediate(*platformScene);
        Engine::Resources::SetCurrent(previousResources);
        Quillory::Testing::StaticReset::QuilloryContext();
        Quillory::Testing::StaticReset::ThemeGateway();
    }

    static PlatformSceneLayout::Screens MakeScreens()
    {
        return {
            TutorialLayout::Template(),
            [](Engine::GameObject& root) {
                root.SetName("MainMenu");
                root.Transform().Stretch();
                root.AddComponent<Scenes::MainMenuScene>();
            },
            [](Engine::GameObject& root) { root.SetName("Gameplay"); },
        };
    }

    // The platform scene as the app builds it; `beforeFirstFrame` runs once the graph has
    // read the stored flag and before the first screen is made.
    void Launch(const std::function<void()>& beforeFirstFrame = {})
    {
        platformScene = &Engine::Scene::Instantiate(
            PlatformSceneLayout::Template(MakeScreens()), runner.GetWorld().Root());
        banners = Engine::Scene::FindObjectOfType<UINotificationCenterBannerPresenter>();
        alerts = Engine::Scene::FindObjectOfType<UINotificationCenterAlertPresenter>();
        if (beforeFirstFrame)
            beforeFirstFrame();
        runner.RunFrames(2);
    }

    [[nodiscard]] std::string BannerTitle() const
    {
        const auto& notice = banners->CurrentNotification();
        return banners->IsShowing() && notice ? notice->Title : "";
    }
    [[nodiscard]] bool OnScreen(std::string_view name) const { return driver.Find("Canvas/" + std::string(name)) != nullptr; }
    [[nodiscard]] bool KeyStored() { return platform.prefs.HasKey(TutorialUseCase::IsCompletedKey); }

    // Taps the pair's two pictures, then waits `pause`; true when both taps reached a tile.
    bool TapPair(const std::pair<Position, Position>& pair, float pause = 0.5F)
    {
        Engine::GameObject& board = driver.Get("Canvas/Tutorial/GameplayBoard/Board");
        const bool first = driver.Click(board, "Tile" + pair.first.ToString());
        const bool second = driver.Click(board, "Tile" + pair.second.ToString());
        driver.Advance(pause);
        return first && second;
    }

    // Clears the board on screen; the banner title seen after each match.
    std::vector<std::string> ClearBoard(Model::TileMapping mapping)
    {
        std::vector<std::string> titles;
        for (const auto& pair : WayThrough(std::move(mapping))) {
            EXPECT_TRUE(TapPair(pair)) << pair.first.ToString() << " " << pair.second.ToString();
            titles.push_back(BannerTitle());
        }
        return titles;
    }

    // Waits for the closing alert and returns its title as it showed.
    std::string WaitForAlert()
    {
        std::string title;
        EXPECT_TRUE(driver.WaitUntil(
            [&] {
                if (alerts->IsShowing() && alerts->CurrentNotification())
                    title = alerts->CurrentNotification()->Title + "|" + alerts->CurrentNotification()->Message;
                return !title.empty();
            },
            1.0F));
        return title;
    }

    [[nodiscard]] std::vector<std::string> Reports() const
    {
        std::vector<std::string> lines;
        for (const auto& event : platform.analytics.Events()) {
            std::string line = event.name;
            for (const auto& [name, value] : event.parameters)
                if (const auto* text = std::get_if<std::string>(&value))
                    line += " " + name + "=" + *text;
            lines.push_back(line);
        }
        return lines;
    }

    Engine::Testing::ScopedPlatform platform;
    Engine::Resources assets { QUILLORY_ASSETS_DIR };
    Engine::HeadlessRunner runner { Engine::Vector2 { 1080.0F, 1920.0F } };
    Engine::TestDriver driver { runner };
    Engine::GameObject* platformScene = nullptr;
    UINotificationCenterBannerPresenter* banners = nullptr;
    UINotificationCenterAlertPresenter* alerts = nullptr;

private:
    Engine::Resources* previousResources = nullptr;
};

} // namespace

TEST_F(TutorialPlayTest, AFirstLaunchPlaysTheThreeBoardsByTapsAndGoesOnToTheMainMenu)
{
    Launch();
    ASSERT_TRUE(OnScreen("Tutorial"));
    EXPECT_FALSE(driver.Get("Canvas/Tutorial/GameplayBoard/Menu").ActiveSelf());

    // Step 1: the opening banner waits half a second. Each board's banner goes when the
    // board is cleared.
    EXPECT_EQ(BannerTitle(), "");
    driver.Advance(0.8F);
    EXPECT_EQ(BannerTitle(), "Let's Play Quillory!");
    EXPECT_EQ(banners->CurrentNotification()->Message, "Tap on two identical tiles to remove them.");
    EXPECT_EQ(banners->CurrentNotification()->DurationInSeconds, 0.0F);
    EXPECT_EQ(ClearBoard(MappingFactory::SameTiles()),
        (std::vector<std::string> { "See, that was easy!", "See, that was easy!", "" }));
    EXPECT_EQ(WaitForAlert(), "Awesome!|All tiles matched.");
    EXPECT_FALSE(KeyStored());

    // Step 2 starts once the alert has gone.
    EXPECT_TRUE(driver.WaitUntil([this] { return BannerTitle() == "Let's add more layers!"; }, 3.0F));
    EXPECT_EQ(ClearBoard(MappingFactory::ExtraLayers()),
        (std::vector<std::string> { "Let's add more layers!", "You got it!", "You got it!", "You got it!",
            "You got it!", "" }));
    EXPECT_EQ(WaitForAlert(), "Oh Yeah!|All tiles matched again.");
    EXPECT_FALSE(KeyStored());

    // Step 3: the undo hint after the second match, gone after the fourth.
    EXPECT_TRUE(driver.WaitUntil([this] { return BannerTitle() == "Levels get harder!"; }, 3.0F));
    EXPECT_EQ(ClearBoard(MappingFactory::SlightlyHard()),
        (std::vector<std::string> { "Levels get harder!", "Here is a hint!", "Here is a hint!", "", "", "", "", "",
            "" }));
    EXPECT_EQ(WaitForAlert(), "Breathtaking!|");
    EXPECT_TRUE(OnScreen("Tutorial"));
    EXPECT_FALSE(KeyStored());

    EXPECT_TRUE(driver.WaitUntil([this] { return OnScreen("MainMenu"); }, 3.0F));
    EXPECT_FALSE(OnScreen("Tutorial"));
    EXPECT_TRUE(KeyStored());
    EXPECT_EQ(platform.prefs.GetInt(TutorialUseCase::IsCompletedKey, 0), 1);

    // The screen view comes at the first frame, after the tutorial was made; each board also
    // reports its game.
    EXPECT_EQ(Reports(),
        (std::vector<std::string> { "tutorialStarted", "screen.tutorial", "gameCompleted id=1", "stepCompleted id=1",
            "gameCompleted id=1", "stepCompleted id=2", "gameCompleted id=1", "stepCompleted id=3",
            "tutorialCompleted" }));
}

TEST_F(TutorialPlayTest, LeavingInTheMiddleStartsAgainAtTheFirstBoardWithTheKeyAbsent)
{
    Launch();
    driver.Advance(0.8F);
    ClearBoard(MappingFactory::SameTiles());
    ASSERT_TRUE(driver.WaitUntil([this] { return BannerTitle() == "Let's add more layers!"; }, 4.0F));
    TapPair(WayThrough(MappingFactory::ExtraLayers()).front());

    // The app is closed: the whole scene goes, and a new one is built on the next start.
    Engine::Scene::DestroyImmediate(*platformScene);
    platformScene = nullptr;
    runner.RunFrames(1);
    EXPECT_FALSE(KeyStored());
    Quillory::Testing::StaticReset::QuilloryContext();
    platform.analytics.Clear();

    Launch();
    ASSERT_TRUE(OnScreen("Tutorial"));
    EXPECT_EQ(driver.Get("Canvas/Tutorial/GameplayBoard/Board").ChildCount(), MappingFactory::SameTiles().size());
    EXPECT_TRUE(driver.WaitUntil([this] { return BannerTitle() == "Let's Play Quillory!"; }, 1.0F));
    EXPECT_EQ(Reports(), (std::vector<std::string> { "tutorialStarted", "screen.tutorial" }));
}

TEST_F(TutorialPlayTest, ATutorialScreenMadeOnceTheTutorialIsCompletedGoesStraightOn)
{
    // The graph has already chosen the tutorial when the flag turns up.
    Launch([this] { platform.prefs.SetInt(TutorialUseCase::IsCompletedKey, 1); });
    EXPECT_TRUE(driver.WaitUntil([this] { return OnScreen("MainMenu"); }, 0.5F));
    EXPECT_FALSE(OnScreen("Tutorial"));
    runner.RunFrames(1);
    EXPECT_EQ(BannerTitle(), "");
    EXPECT_EQ(Reports(), (std::vector<std::string> { "screen.tutorial", "screen.mainMenu" }));
}

TEST_F(TutorialPlayTest, BoardsClearedFasterThanTheBannersMoveLeaveNoInstructionsBehind)
{
    Launch();
    driver.Advance(0.8F);
    // Every pair straight after the one before: the banner of the first match is still
    // waiting behind the opening one when the board is cleared.
    for (const auto& pair : WayThrough(MappingFactory::SameTiles()))
        EXPECT_TRUE(TapPair(pair, 0.0F));
    EXPECT_EQ(WaitForAlert(), "Awesome!|All tiles matched.");
    ASSERT_TRUE(driver.WaitUntil([this] { return BannerTitle() == "Let's add more layers!"; }, 4.0F));
    for (const auto& pair : WayThrough(MappingFactory::ExtraLayers()))
        EXPECT_TRUE(TapPair(pair, 0.0F));
    EXPECT_EQ(WaitForAlert(), "Oh Yeah!|All tiles matched again.");
    EXPECT_TRUE(driver.WaitUntil([this] { return BannerTitle() == "Levels get harder!"; }, 4.0F));
    for (const auto& pair : WayThrough(MappingFactory::SlightlyHard()))
        EXPECT_TRUE(TapPair(pair, 0.0F));
    EXPECT_TRUE(driver.WaitUntil([this] { return OnScreen("MainMenu"); }, 4.0F));
    driver.Advance(1.0F);
    EXPECT_EQ(BannerTitle(), "");
    EXPECT_EQ(banners->QueuedCount(), 0U);
}

TEST_F(TutorialPlayTest, AnIdlePlayerIsShownAPairAfterTheTutorialsFirstInterval)
{
    Launch();
    auto* presenter = Engine::Scene::FindObjectOfType<UIGameplayUseCasePresenter>();
    ASSERT_NE(presenter, nullptr);
    // The hint key of the gameplay screen gives nothing here: the tutorial's hints come by
    // themselves.
    driver.PressKey(Engine::KeyCode::H);
    driver.Advance(4.0F);
    EXPECT_EQ(presenter->CurrentHint(), nullptr);
    // The tutorial's intervals start at 5 seconds; the only free pair is the two ends.
    ASSERT_TRUE(driver.WaitUntil([presenter] { return presenter->CurrentHint() != nullptr; }, 3.0F));
    const auto& hint = *presenter->CurrentHint();
    EXPECT_EQ(std::minmax(hint.P1().i, hint.P2().i), std::minmax(0, 10));
}
