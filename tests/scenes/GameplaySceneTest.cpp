// The gameplay screen in its real template inside the platform scene with the real main
// menu, on the headless runner with a fixed local clock: levels chosen and played by taps,
// the level data each screen makes, the stars each completed level leaves, play again after
// a lost board, the way back to the menu, the sounds notice and the music, and the keys
// (the keyboard alone reaching a level, a hint and the way back).

#include "common/device/DeviceHelper.h"
#include "common/utils/PreferencesHelper.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/headless/TestDriver.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/HitTester.h"
#include "gameplay/audio/UIAudioUseCasePresenter.h"
#include "gameplay/board/UIGameplayUseCasePresenter.h"
#include "gameplay/context/QuilloryContext.h"
#include "gameplay/gameplay/IGameplayUseCaseInputPort.h"
#include "gameplay/notifications/UINotificationCenterAlertPresenter.h"
#include "gameplay/themes/ThemeFactory.h"
#include "gameplay/themes/ThemeGateway.h"
#include "layouts/menu/GameplayAudioLayout.h"
#include "layouts/platform/PlatformSceneLayout.h"
#include "model/Arrangement.h"
#include "scenes/gameplay/GameplayNotificationsUseCase.h"
#include "scenes/gameplay/GameplayScene.h"
#include "scenes/mainmenu/MainMenuScene.h"
#include "scenes/tutorial/TutorialUseCase.h"
#include "support/ManualClock.h"
#include "support/PlayLines.h"
#include "support/ScopedPlatform.h"
#include "support/StaticReset.h"
#include "support/TileTaps.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

using namespace Korvanel::Games::Quillory::Scenes;
using Base::DateTime;
using Korvanel::Common::Device::DeviceHelper;
using Korvanel::Common::Utils::PreferencesHelper;
using Korvanel::Games::Quillory::UIAudioUseCasePresenter;
using Korvanel::Games::Quillory::Context::QuilloryContext;
using Korvanel::Games::Quillory::Layouts::GameplayAudioLayout;
using Korvanel::Games::Quillory::Layouts::PlatformSceneLayout;
using Korvanel::Games::Quillory::Model::Arrangement;
using Korvanel::Games::Quillory::Model::Position;
using Korvanel::Games::Quillory::UseCases::Gameplay::API::Data;
using Korvanel::Games::Quillory::UseCases::Gameplay::ScreenUI::Impl::ThemeFactory;
using Korvanel::Games::Quillory::UseCases::Gameplay::ScreenUI::Impl::ThemeGateway;
using Korvanel::Games::Quillory::UseCases::Gameplay::ScreenUI::Impl::UIGameplayUseCasePresenter;
using Korvanel::Games::Quillory::UseCases::NotificationCenter::Impl::UINotificationCenterAlertPresenter;
using Korvanel::Games::Quillory::UseCases::Tutorial::Impl::TutorialUseCase;
using Notifications = GameplayScene::GameplayNotificationsUseCase;

namespace {

constexpr const char* Levels = "Canvas/MainMenu/SafeArea/Levels/";
constexpr const char* Board = "Canvas/Gameplay/GameplayBoard/";

// A board's faces by place, to tell one deal from another.
std::map<std::tuple<int, int, int>, std::pair<int, int>> Faces(const Arrangement& a)
{
    std::map<std::tuple<int, int, int>, std::pair<int, int>> faces;
    for (const auto& [p, tile] : a.Mapping())
        faces[{ p.i, p.j, p.k }] = { tile->Type().GroupId(), tile->Type().SubtileId() };
    return faces;
}

std::set<std::tuple<int, int, int>> Places(const Arrangement& a)
{
    std::set<std::tuple<int, int, int>> places;
    for (const auto& [p, tile] : a.Mapping())
        places.insert({ p.i, p.j, p.k });
    return places;
}

class GameplaySceneTest : public ::testing::Test {
protected:
    GameplaySceneTest()
    {
        Quillory::Testing::StaticReset::GameScreens();
        resources.SetPictureSizeLimit(64, 64);
        runner.Backend().SetScreenSize({ 1920.0F, 1080.0F });
        platform.prefs.SetInt(std::string(TutorialUseCase::IsCompletedKey), 1);
        platform.prefs.SetInt(std::string(MainMenuScene::IntroductionShowedKey), 1);
        PreferencesHelper::SetNullableBool(DeviceHelper::TabletDeviceModelKey, false);
        ThemeGateway::SetCurrentTheme(ThemeFactory::Themes::Classic);
        SetLocal(2026, 12, 23, 15, 0, 0);
    }
    ~GameplaySceneTest() override
    {
        // The screens let go of the process-wide objects before those are forgotten.
        if (runner.GetWorld().Root().ChildCount() > 0)
            Engine::Scene::DestroyImmediate(runner.GetWorld().Root().Child(0));
        Engine::Resources::SetCurrent(previousResources);
        Quillory::Testing::StaticReset::GameScreens();
    }

    void SetLocal(int year, int month, int day, int hour, int minute, int second)
    {
        clock.SetLocal(DateTime(year, month, day, hour, minute, second));
    }
    // The platform scene with the game's screens (a stand-in for the tutorial), at the menu.
    void Start()
    {
        PlatformSceneLayout::Screens screens;
        screens.tutorial = [](Engine::GameObject& root) { root.SetName("TutorialScreen"); };
        Engine::Scene::Instantiate(PlatformSceneLayout::Template(std::move(screens)), runner.GetWorld().Root());
        runner.RunFrames(2);
    }
    [[nodiscard]] std::string Current() { return driver.Get("Canvas").Child(0).Name(); }
    // Taps a level's card on the menu and waits for its board.
    void Choose(const std::string& card)
    {
        ASSERT_EQ(Current(), "MainMenu");
        ASSERT_TRUE(driver.Click(std::string(Levels) + card)) << card;
        ASSERT_EQ(Current(), "Gameplay");
        runner.RunFrames(2);
        // The random level may invite a review first.
        if (driver.Get(std::string(Board) + "ReviewDialog").ActiveSelf()) {
            ASSERT_TRUE(driver.Click(std::string(Board) + "ReviewDialog/Cancel"));
        }
    }
    [[nodiscard]] GameplayScene& Screen() { return *Engine::Scene::FindObjectOfType<GameplayScene>(); }
    [[nodiscard]] const Arrangement& Dealt() { return Screen().GameplayUseCase()->Tanzor().CurrentArrangement(); }
    // Taps the tile at `p` where it shows, as a player does.
    bool Tap(const Position& p)
    {
        auto* board = Engine::Scene::FindObjectOfType<UIGameplayUseCasePresenter>()->GetBoard();
        Engine::GameObject* tile = driver.Find(*board, "Tile" + p.ToString());
        return tile != nullptr && Quillory::Testing::TapWhereVisible(driver, driver.Get("Canvas"), *tile);
    }
    void Play(const std::vector<Quillory::Testing::PairMove>& moves)
    {
        for (const auto& [p1, p2] : moves) {
            ASSERT_TRUE(Tap(p1)) << p1.ToString();
            ASSERT_TRUE(Tap(p2)) << p2.ToString();
        }
    }
    // Clears the board by taps in the order it was dealt, then leaves the completed dialog.
    void Clear()
    {
        // An incomplete deal may not clear in that order: another deal of the same level.
        for (int attempt = 0; attempt < 10 && !Dealt().WasDealtComplete(); ++attempt) {
            ASSERT_TRUE(driver.Click(std::string(Board) + "Menu"));
            const auto mode = QuilloryContext::CurrentGameMode();
            ASSERT_TRUE(driver.Click(std::string(Levels) + CardOf(mode)));
            runner.RunFrames(2);
        }
        ASSERT_TRUE(Dealt().WasDealtComplete());
        Play(Quillory::Testing::DealtOrder(Dealt()));
        ASSERT_TRUE(driver.WaitUntil([&] { return driver.Get(std::string(Board) + "GameCompletedDialog").ActiveSelf(); }, 5.0F));
        ASSERT_TRUE(driver.Click(std::string(Board) + "GameCompletedDialog/PlayNextLevel"));
    }
    static std::string CardOf(QuilloryContext::GameMode mode)
    {
        switch (mode) {
        case QuilloryContext::GameMode::One: return "Button1";
        case QuilloryContext::GameMode::Two: return "Button2";
        case QuilloryContext::GameMode::Three: return "Button3";
        case QuilloryContext::GameMode::Four: return "Button4";
        case QuilloryContext::GameMode::Random: return "ButtonRandom";
        }
        return "";
    }
    // Plays into a board with tiles left and no free pair, trying new deals of the level
    // until one has such a line; then waits for the game-over dialog. `lost` is the deal as
    // it was before the first tap.
    void Lose(std::optional<Arrangement>& lost)
    {
        for (int attempt = 0; attempt < 10; ++attempt) {
            if (const auto line = Quillory::Testing::FindDeadEnd(Dealt())) {
                lost.emplace(Dealt());
                Play(*line);
                ASSERT_TRUE(driver.WaitUntil([&] { return driver.Get(std::string(Board) + "GameOverDialog").ActiveSelf(); }, 6.0F));
                return;
            }
            ASSERT_TRUE(driver.Click(std::string(Board) + "Menu"));
            ASSERT_TRUE(driver.Click(std::string(Levels) + CardOf(QuilloryContext::CurrentGameMode())));
            runner.RunFrames(2);
        }
        FAIL() << "no deal of the level had a dead end";
    }
    [[nodiscard]] std::vector<int> Stars()
    {
        std::vector<int> stars;
        for (const char* key : { "level1", "level2", "level3", "level4", "levelRandom" })
            stars.push_back(platform.prefs.GetInt(key, 0));
        return stars;
    }

    Engine::Testing::ScopedPlatform platform;
    Engine::ManualClock clock { DateTime(2026, 12, 23, 20, 0, 0, DateTime::Kind::Utc), "America/New_York" };
    Engine::Resources resources { QUILLORY_ASSETS_DIR };
    Engine::Resources* previousResources = Engine::Resources::SetCurrent(&resources);
    Engine::HeadlessRunner runner;
    Engine::TestDriver driver { runner };
};

} // namespace

TEST_F(GameplaySceneTest, LevelDataFromTheModeTheLocalDateAndTheSurface)
{
    const struct {
        DateTime local;
        const char* zone;
        const char* card;
        Data data;
    } cases[] = {
        // A phone's daily board on 1920 by 1080 is 7 by 4.
        { DateTime(2026, 12, 23, 15, 0, 0), "America/New_York", "Button1", Data(97350, 64, 7, 4) },
        { DateTime(2026, 12, 23, 15, 0, 0), "America/New_York", "Button4", Data(97363, 144, 7, 4) },
        // The local date, not UTC's: late evening in New York, early morning in Tokyo.
        { DateTime(2026, 12, 23, 23, 30, 0), "America/New_York", "Button2", Data(97356, 96, 7, 4) },
        { DateTime(2026, 12, 24, 0, 30, 0), "Asia/Tokyo", "Button2", Data(97380, 96, 7, 4) },
        // The days the clocks change in New York count whole calendar days.
        { DateTime(2026, 3, 8, 12, 30, 0), "America/New_York", "Button3", Data(90402, 144, 7, 4) },
        { DateTime(2026, 11, 1, 13, 30, 0), "America/New_York", "Button4", Data(96115, 144, 7, 4) },
        { DateTime(2016, 2, 29, 12, 0, 0), "Europe/Berlin", "Button1", Data(2550, 64, 7, 4) },
        { DateTime(2015, 11, 16, 12, 0, 0), "Europe/Berlin", "Button4", Data(43, 144, 7, 4) },
    };
    platform.prefs.SetInt("levelRandom", 3);
    Start();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.zone) + " " + c.local.ToIso8601() + " " + c.card);
        ASSERT_TRUE(Engine::Clock::SetTimeZone(c.zone));
        clock.SetLocal(c.local);
        runner.RunFrames(1);
        Choose(c.card);
        ASSERT_TRUE(Screen().LevelData().has_value());
        EXPECT_EQ(*Screen().LevelData(), c.data);
        ASSERT_TRUE(driver.Click(std::string(Board) + "Menu"));
    }
    // The random level on a phone: one of 23 seeds, a board up to 11 by 6.
    Choose("ButtonRandom");
    const Data random = *Screen().LevelData();
    EXPECT_GE(random.Seed, 0);
    EXPECT_LT(random.Seed, 23);
    EXPECT_EQ(random, Data(random.Seed, 144, 11, 6));
}

TEST_F(GameplaySceneTest, ATabletGetsTallerBoards)
{
    PreferencesHelper::SetNullableBool(DeviceHelper::TabletDeviceModelKey, true);
    ASSERT_TRUE(DeviceHelper::IsTablet());
    runner.Backend().SetScreenSize({ 2048.0F, 1536.0F });
    platform.prefs.SetInt("levelRandom", 3);
    Start();
    Choose("Button4");
    EXPECT_EQ(*Screen().LevelData(), Data(97363, 144, 7, 5));
    ASSERT_TRUE(driver.Click(std::string(Board) + "Menu"));
    Choose("ButtonRandom");
    const Data random = *Screen().LevelData();
    EXPECT_EQ(random, Data(random.Seed, 144, 9, 7));
}

TEST_F(GameplaySceneTest, ACompletedLevelLeavesItsStarsAndReturnsToTheMenu)
{
    platform.prefs.SetInt("today", DateTime(2026, 12, 23).DayOfYear());
    Start();
    const struct {
        const char* card;
        std::vector<int> stars;
    } steps[] = {
        { "Button1", { 3, 0, 0, 0, 0 } },
        { "Button2", { 3, 3, 0, 0, 0 } },
        { "Button3", { 3, 3, 3, 0, 0 } },
        // Level Four marks the random level too.
        { "Button4", { 3, 3, 3, 3, 3 } },
        // The random level keeps nothing.
        { "ButtonRandom", { 3, 3, 3, 3, 3 } },
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.card);
        runner.RunFrames(1);
        // All four done: the menu first says so.
        if (driver.Get("Canvas/MainMenu/Remember").ActiveSelf()) {
            ASSERT_TRUE(driver.Click("Canvas/MainMenu/Remember/NotNowButton"));
        }
        Choose(step.card);
        Clear();
        EXPECT_EQ(Current(), "MainMenu");
        EXPECT_EQ(Stars(), step.stars);
    }
    platform.prefs.SetInt("levelRandom", 0);
    QuilloryContext::DailyChallengesGateway().ResetValues();
    if (driver.Get("Canvas/MainMenu/Remember").ActiveSelf()) {
        ASSERT_TRUE(driver.Click("Canvas/MainMenu/Remember/NotNowButton"));
    }
    runner.RunFrames(1);
    Choose("Button1");
    Clear();
    EXPECT_EQ(Stars(), (std::vector<int> { 3, 0, 0, 0, 0 }));
}

TEST_F(GameplaySceneTest, PlayAgainAfterALostBoardKeepsTheLayoutAndDealsAnew)
{
    Start();
    Choose("Button3");
    std::optional<Arrangement> dealt;
    Lose(dealt);
    ASSERT_TRUE(dealt.has_value());
    const Data level = *Screen().LevelData();
    const GameplayScene* lost = &Screen();
    const auto places = Places(*dealt);
    const auto faces = Faces(*dealt);
    ASSERT_TRUE(driver.Click(std::string(Board) + "GameOverDialog/PlayAgain"));
    ASSERT_EQ(Current(), "Gameplay");
    runner.RunFrames(2);
    EXPECT_NE(&Screen(), lost);
    EXPECT_EQ(*Screen().LevelData(), level);
    EXPECT_EQ(QuilloryContext::CurrentGameMode(), QuilloryContext::GameMode::Three);
    EXPECT_EQ(Places(Dealt()), places);
    EXPECT_NE(Faces(Dealt()), faces);

    // Another level after a lost board: back to the menu, nothing stored.
    Lose(dealt);
    ASSERT_TRUE(driver.Click(std::string(Board) + "GameOverDialog/PlayAnotherLevel"));
    EXPECT_EQ(Current(), "MainMenu");
    EXPECT_EQ(Stars()[2], 0);
}

TEST_F(GameplaySceneTest, TheMenuButtonLeavesWithoutStarsAndTheBackKeyDoesNothing)
{
    Start();
    Choose("Button1");
    const auto moves = Quillory::Testing::DealtOrder(Dealt());
    ASSERT_FALSE(moves.empty());
    Play({ moves.front() });
    driver.PressKey(Engine::KeyCode::Escape);
    driver.PressKey(Engine::KeyCode::Menu);
    EXPECT_EQ(Current(), "Gameplay");
    EXPECT_FALSE(platform.application.IsQuitRequested());
    ASSERT_TRUE(driver.Click(std::string(Board) + "Menu"));
    EXPECT_EQ(Current(), "MainMenu");
    EXPECT_EQ(Stars()[0], 0);
    int views = 0;
    for (const auto& event : platform.analytics.Events())
        views += event.name == "screen.gameplay" ? 1 : 0;
    EXPECT_EQ(views, 1);
}

TEST_F(GameplaySceneTest, TheKeyboardAloneOpensALevelAsksForAHintAndLeaves)
{
    Start();
    auto* navigator = Engine::Scene::FindObjectOfType<Engine::FocusNavigator>();
    ASSERT_NE(navigator, nullptr);
    // Tab until the control is focused (at most once round all of them); false if never.
    const auto tabTo = [&](const std::string& path) {
        const Engine::GameObject* target = &driver.Get(path);
        for (int i = 0; i < 30; ++i) {
            driver.PressKey(Engine::KeyCode::Tab);
            if (navigator->FocusedButton() != nullptr && &navigator->FocusedButton()->Object() == target)
                return true;
        }
        return false;
    };
    ASSERT_TRUE(tabTo(std::string(Levels) + "Button1"));
    driver.PressKey(Engine::KeyCode::Return);
    ASSERT_EQ(Current(), "Gameplay");
    runner.RunFrames(2);
    auto* board = Engine::Scene::FindObjectOfType<UIGameplayUseCasePresenter>();
    EXPECT_EQ(board->CurrentHint(), nullptr);
    driver.PressKey(Engine::KeyCode::H);
    ASSERT_NE(board->CurrentHint(), nullptr);
    EXPECT_TRUE(Dealt().CurrentConfiguration().IsAvailable(board->CurrentHint()->P1()));
    EXPECT_TRUE(Dealt().CurrentConfiguration().IsAvailable(board->CurrentHint()->P2()));

    // The in-game menu holds the clicks beside its panel: Tab stays on the panel and its
    // button, which closes it again.
    const std::string inGameMenu = "Canvas/Gameplay/GameplayMenu/";
    ASSERT_TRUE(tabTo(inGameMenu + "BtMenu"));
    driver.PressKey(Engine::KeyCode::Return);
    driver.Advance(0.5F);
    std::vector<Engine::Button*> controls;
    navigator->CollectControls(controls);
    std::set<std::string> names;
    for (const Engine::Button* b : controls)
        names.insert((b->Object().Parent()->Name() == "Panel" ? "Panel/" : "") + b->Object().Name());
    EXPECT_EQ(names,
        (std::set<std::string> { "Panel/BtAutoHint", "Panel/BtDeadEndWarning", "Panel/Bt1", "Panel/Bt2",
            "Panel/BtJoinOurCommunity", "Panel/BtSendFeedback", "Panel/BtKorvanelGames", "BtMenu" }));
    ASSERT_TRUE(tabTo(inGameMenu + "BtMenu"));
    driver.PressKey(Engine::KeyCode::Return);
    driver.Advance(0.5F);
    ASSERT_TRUE(tabTo(std::string(Board) + "Menu"));
    driver.PressKey(Engine::KeyCode::Space);
    EXPECT_EQ(Current(), "MainMenu");
}

TEST_F(GameplaySceneTest, ThemeSoundsAndTheirNotice)
{
    Start();
    auto* alerts = Engine::Scene::FindObjectOfType<UINotificationCenterAlertPresenter>();
    const auto* gameplay = GameplayAudioLayout::Mixer().FindSnapshot("OnGameplay");

    // Without music: no notice, no music, and the game's sound once the effects are in.
    Choose("Button1");
    auto* audio = Engine::Scene::FindObjectOfType<UIAudioUseCasePresenter>();
    ASSERT_TRUE(driver.WaitUntil([&] { return GameplayAudioLayout::Mixer().Target() == gameplay; }, 3.0F));
    EXPECT_FALSE(alerts->CurrentNotification().has_value());
    EXPECT_EQ(audio->BackgroundMusic()->Clip(), nullptr);
    ASSERT_TRUE(driver.Click(std::string(Board) + "Menu"));
    EXPECT_NE(GameplayAudioLayout::Mixer().Target(), gameplay);

    // With music: one of the theme's pieces, and the notice, which holds the board's taps
    // until it is dismissed, and is not shown again once it was.
    ThemeGateway::SetCurrentTheme(ThemeFactory::Themes::Christmas);
    Choose("Button2");
    audio = Engine::Scene::FindObjectOfType<UIAudioUseCasePresenter>();
    ASSERT_TRUE(driver.WaitUntil([&] { return GameplayAudioLayout::Mixer().Target() == gameplay; }, 3.0F));
    ASSERT_NE(audio->BackgroundMusic()->Clip(), nullptr);
    EXPECT_NE(audio->TileSelectedSoundEffect()->Clip(), nullptr);
    ASSERT_TRUE(alerts->CurrentNotification().has_value());
    EXPECT_EQ(alerts->CurrentNotification()->Title, Notifications::SoundsTitle);
    driver.Advance(10.0F);
    EXPECT_TRUE(alerts->IsShowing());
    EXPECT_FALSE(driver.Click(std::string(Board) + "Menu"));
    EXPECT_FALSE(platform.prefs.HasKey(std::string(Notifications::SoundsAvailableDisplayedKey)));
    ASSERT_TRUE(driver.Click("Canvas/Alerts/Panel/DismissButton"));
    ASSERT_TRUE(driver.WaitUntil([&] { return !alerts->IsShowing(); }, 3.0F));
    EXPECT_TRUE(platform.prefs.HasKey(std::string(Notifications::SoundsAvailableDisplayedKey)));
    ASSERT_TRUE(driver.Click(std::string(Board) + "Menu"));
    Choose("Button3");
    runner.RunFrames(3);
    EXPECT_FALSE(alerts->CurrentNotification().has_value());
}

TEST_F(GameplaySceneTest, APortraitSurfacesNarrowBoardMayHoldFewOrNoTiles)
{
    // 2 by 4 tiles on a phone held upright: on this day level Two's layout is empty and
    // level One's has four tiles; the screen shows what there is and leads back as ever.
    runner.Backend().SetScreenSize({ 1080.0F, 1920.0F });
    SetLocal(2026, 4, 9, 15, 0, 0);
    platform.prefs.SetInt("today", DateTime(2026, 4, 9).DayOfYear());
    Start();
    Choose("Button2");
    EXPECT_EQ(*Screen().LevelData(), Data(91164, 96, 2, 4));
    EXPECT_TRUE(Dealt().Mapping().empty());
    EXPECT_EQ(Engine::Scene::FindObjectOfType<UIGameplayUseCasePresenter>()->TileCount(), 0U);
    runner.RunFrames(10);
    ASSERT_TRUE(driver.Click(std::string(Board) + "Menu"));
    EXPECT_EQ(Current(), "MainMenu");

    Choose("Button1");
    EXPECT_EQ(*Screen().LevelData(), Data(91158, 64, 2, 4));
    EXPECT_EQ(Dealt().Mapping().size(), 4U);
    EXPECT_EQ(Engine::Scene::FindObjectOfType<UIGameplayUseCasePresenter>()->TileCount(), 4U);
    ASSERT_TRUE(driver.Click(std::string(Board) + "Menu"));
    EXPECT_EQ(Current(), "MainMenu");
    EXPECT_EQ(Stars(), (std::vector<int> { 0, 0, 0, 0, 0 }));
}
