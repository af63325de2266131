// The main menu in its real template inside the platform scene, on the headless runner with
// a fixed local clock, played by taps: the locks by time and by stars, the countdowns, the
// messages, the level buttons and the keys.

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/headless/TestDriver.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Resources.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"
#include "layouts/mainmenu/MainMenuLayout.h"
#include "layouts/platform/PlatformSceneLayout.h"
#include "gameplay/context/QuilloryContext.h"
#include "scenes/gameplay/GameplayScene.h"
#include "scenes/graph/SceneGraph.h"
#include "scenes/mainmenu/MainMenuScene.h"
#include "scenes/mainmenu/UISafeAreaPresenter.h"
#include "scenes/tutorial/TutorialUseCase.h"
#include "support/ManualClock.h"
#include "support/ScopedPlatform.h"
#include "support/StaticReset.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Korvanel::Games::Quillory::Scenes;
using Base::DateTime;
using Korvanel::Games::Quillory::Context::QuilloryContext;
using Korvanel::Games::Quillory::Layouts::MainMenuLayout;
using Korvanel::Games::Quillory::Layouts::PlatformSceneLayout;
using Korvanel::Games::Quillory::UseCases::Tutorial::Impl::TutorialUseCase;
using Mode = QuilloryContext::GameMode;

namespace {

// The trailing slash is part of the prefix: ShownInLevels and ClickLevel append a button's path
// directly, while Shown takes a full path from the canvas down.
constexpr const char* Levels = "Canvas/MainMenu/SafeArea/Levels/";

// The returned template keeps its own copy of the name, so it can be run after this function has
// returned. The name matters because Current() tells the screens apart by it.
Engine::Template Placeholder(std::string name)
{
    return [name](Engine::GameObject& root) {
        root.SetName(name);
        root.Transform().Stretch();
    };
}

// A test sets the clock, stores stars, calls Start and then alternates taps or clock changes with
// frames, reading the result back from the scene's objects and the stored preferences. The clock
// has to be set before the stars, because SetStars stamps them with the clock's current day.
class MainMenuTest : public ::testing::Test {
protected:
    // The members are already built when this body runs, so the resources are current and the
    // preferences can be written. The two flags mark the tutorial and the introduction as done, so
    // that Start lands on a main menu with no introduction over it.
    MainMenuTest()
    {
        Quillory::Testing::StaticReset::GameScreens();
        resources.SetPictureSizeLimit(64, 64);
        runner.Backend().SetScreenSize({ 1280.0F, 720.0F });
        platform.prefs.SetInt(std::string(TutorialUseCase::IsCompletedKey), 1);
        platform.prefs.SetInt(std::string(MainMenuScene::IntroductionShowedKey), 1);
    }
    // The body runs before the members are destroyed, so the previous resources are current again
    // before this fixture's own object goes away.
    ~MainMenuTest() override
    {
        Engine::Resources::SetCurrent(previousResources);
        Quillory::Testing::StaticReset::GameScreens();
    }

    // The platform scene with the real menu; the other screens are empty stand-ins.
    void Start()
    {
        Engine::Scene::Instantiate(PlatformSceneLayout::Template({ Placeholder("TutorialScreen"),
                                       MainMenuLayout::Template(), Placeholder("GameplayScreen") }),
            runner.GetWorld().Root());
        runner.RunFrames(2);
    }
    void SetLocal(int year, int month, int day, int hour, int minute, int second)
    {
        clock.SetLocal(DateTime(year, month, day, hour, minute, second));
    }
    // The stars of today's levels (stored as of today, so the daily reset keeps them).
    void SetStars(std::initializer_list<int> daily, int random = 0)
    {
        // The stamp is a day of the year, 357 for December 23, 2026. A list shorter than four
        // leaves the remaining levels' keys as they were, whereas the random level's stars are
        // written on each call, as 0 unless given.
        platform.prefs.SetInt("today", Engine::Clock::Now().DayOfYear());
        int level = 1;
        for (const int stars : daily)
            platform.prefs.SetInt("level" + std::to_string(level++), stars);
        platform.prefs.SetInt("levelRandom", random);
    }
    // Reads the canvas's first child, so it relies on the screen being shown standing first there.
    [[nodiscard]] std::string Current() { return driver.Get("Canvas").Child(0).Name(); }
    [[nodiscard]] bool Shown(const std::string& path) { return driver.Get(path).ActiveInHierarchy(); }
    [[nodiscard]] bool ShownInLevels(const std::string& path) { return Shown(Levels + path); }
    [[nodiscard]] std::string Heading() { return driver.ReadText("Canvas/MainMenu/SafeArea/Header/DailyChallenges"); }
    [[nodiscard]] std::string Date() { return driver.ReadText("Canvas/MainMenu/SafeArea/Header/Today"); }
    bool ClickLevel(const std::string& button) { return driver.Click(std::string(Levels) + button); }
    void BackToMenu()
    {
        Engine::Scene::FindObjectOfType<SceneGraph>()->HandleSceneCompleted(GameplayScene::MainMenu);
        runner.RunFrames(2);
    }
    [[nodiscard]] Engine::Animator& Message(const std::string& name)
    {
        return *driver.Get("Canvas/MainMenu/" + name).GetComponent<Engine::Animator>();
    }

    Engine::Testing::ScopedPlatform platform;
    // 20:00 UTC is 15:00 in New York in December, so a test that never calls SetLocal runs in the
    // afternoon.
    Engine::ManualClock clock { DateTime(2026, 12, 23, 20, 0, 0, DateTime::Kind::Utc), "America/New_York" };
    Engine::Resources resources { QUILLORY_ASSETS_DIR };
    // Must stay below `resources`, whose address it takes, since members are initialised in the
    // order they are declared. Standing above the runner, it also makes the assets current before
    // the runner is built.
    Engine::Resources* previousResources = Engine::Resources::SetCurrent(&resources);
    Engine::HeadlessRunner runner;
    Engine::TestDriver driver { runner };
};

} // namespace

TEST_F(MainMenuTest, LevelFourOpensAtNoonAndCountsDownUntilThen)
{
    // One second before the opening time: 12:00:00 less 11:59:59 gives the 00:00:01 expected
    // below. Three done levels show that stars do not open level four early.
    SetLocal(2026, 12, 23, 11, 59, 59);
    SetStars({ 3, 3, 3, 0 });
    Start();
    EXPECT_TRUE(ShownInLevels("Button4/Button4Lock"));
    EXPECT_TRUE(ShownInLevels("Button4/Button4AvailableIn"));
    EXPECT_TRUE(ShownInLevels("Button4/Button4Countdown"));
    EXPECT_FALSE(ShownInLevels("Button4/Button4Number"));
    EXPECT_EQ(driver.ReadText(std::string(Levels) + "Button4/Button4Countdown"), "00:00:01");
    Engine::Image& card = *driver.Get(std::string(Levels) + "Button4").GetComponent<Engine::Image>();
    EXPECT_EQ(card.GetColor(), Engine::Color(0.5F, 0.5F, 0.5F, 1.0F));
    EXPECT_FALSE(ClickLevel("Button4"));
    EXPECT_EQ(Current(), "MainMenu");

    // Within the morning the countdown follows the clock.
    for (const auto& [hour, minute, second, left] : { std::tuple { 0, 0, 0, "12:00:00" }, std::tuple { 4, 54, 51, "07:05:09" },
             std::tuple { 11, 59, 0, "00:01:00" } }) {
        // The times stay within the same day, so moving the clock backwards does not bring in the
        // daily reset. 12:00:00 less 04:54:51 is 07:05:09, which also checks that each part is
        // padded to two digits.
        SetLocal(2026, 12, 23, hour, minute, second);
        runner.RunFrames(1);
        EXPECT_EQ(driver.ReadText(std::string(Levels) + "Button4/Button4Countdown"), left);
    }

    // Exactly noon already counts as open, so the boundary belongs to the afternoon.
    SetLocal(2026, 12, 23, 12, 0, 0);
    runner.RunFrames(1);
    EXPECT_FALSE(ShownInLevels("Button4/Button4Lock"));
    EXPECT_FALSE(ShownInLevels("Button4/Button4AvailableIn"));
    EXPECT_FALSE(ShownInLevels("Button4/Button4Countdown"));
    // The text is emptied as well as hidden, so no old countdown is left in the object.
    EXPECT_EQ(driver.ReadText(std::string(Levels) + "Button4/Button4Countdown"), "");
    EXPECT_TRUE(ShownInLevels("Button4/Button4Number"));
    EXPECT_EQ(card.GetColor(), Engine::Color::White());
    ASSERT_TRUE(ClickLevel("Button4"));
    EXPECT_EQ(Current(), "GameplayScreen");
    EXPECT_EQ(QuilloryContext::CurrentGameMode(), Mode::Four);
}

TEST_F(MainMenuTest, AnIdleMenuWakesEverySecondOnlyWhileACountdownShows)
{
    // In the afternoon nothing counts down: the next wake is the next whole minute.
    SetLocal(2026, 12, 23, 15, 0, 30);
    Start();
    // Once the menu has come in.
    runner.RunFor(1.0F);
    ASSERT_FALSE(runner.GetWorld().NeedsNextFrame());
    // From 15:00:30 there are 30 seconds to the whole minute; the one second run above leaves 29.
    EXPECT_NEAR(runner.GetWorld().SecondsUntilNextWait(), 29.0, 0.1);

    // In the morning level four's countdown shows: the next whole second.
    ASSERT_TRUE(ClickLevel("Button1"));
    SetLocal(2026, 12, 23, 9, 0, 0);
    BackToMenu();
    runner.RunFor(1.0F);
    EXPECT_LE(runner.GetWorld().SecondsUntilNextWait(), 1.0);
}

TEST_F(MainMenuTest, MarksAndTheRandomLevelFollowTheStars)
{
    // After noon level four is open by time, so the cases below differ by stars alone. The hour
    // also fixes the heading's countdown: 24:00 less 15:30 is 08:30:00.
    SetLocal(2026, 12, 23, 15, 30, 0);
    // The menu opens before any stars are stored. Tests that store four done levels first get the
    // Remember message and must dismiss it before they can tap a level.
    Start();
    const struct {
        std::vector<int> daily;
        int random;
        bool randomOpen;
    } cases[] = {
        { { 0, 0, 0, 0 }, 0, false },
        { { 3, 0, 3, 0 }, 0, false },
        { { 3, 3, 3, 0 }, 0, false },
        // Level Four done on some earlier day: the random level stays open.
        { { 0, 0, 0, 0 }, 3, true },
        { { 3, 3, 3, 3 }, 0, true },
        { { 3, 3, 3, 3 }, 3, true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.daily) + " random " + std::to_string(c.random));
        // Each case writes all five star keys, so nothing carries over from the case before it.
        SetStars({ c.daily[0], c.daily[1], c.daily[2], c.daily[3] }, c.random);
        runner.RunFrames(1);
        for (int level = 1; level <= 4; ++level) {
            const std::string n = std::to_string(level);
            EXPECT_EQ(ShownInLevels("Button" + n + "/Stars/Challenge" + n + "CompletedImage"), c.daily[level - 1] > 0) << n;
        }
        EXPECT_EQ(ShownInLevels("ButtonRandom/ButtonRandomText"), c.randomOpen);
        EXPECT_EQ(ShownInLevels("ButtonRandom/ButtonRandomLock"), !c.randomOpen);
        // The heading depends on the four daily levels only: stars on the random level open its
        // button but leave the usual heading and date. When all four are done the countdown takes
        // the heading and the date goes blank.
        const bool allDone = c.daily == std::vector<int> { 3, 3, 3, 3 };
        EXPECT_EQ(Heading(), allDone ? "New daily challenges available in 08:30:00." : "Daily Challenges");
        EXPECT_EQ(Date(), allDone ? "" : "Wednesday, December 23, 2026");
    }

    // The omitted second argument writes 0 over the random level's 3 stars from the last case,
    // which locks its button again.
    SetStars({ 3, 3, 0, 0 });
    runner.RunFrames(1);
    EXPECT_FALSE(ClickLevel("ButtonRandom"));
    EXPECT_EQ(Current(), "MainMenu");
    SetStars({ 0, 0, 0, 0 }, 3);
    runner.RunFrames(1);
    ASSERT_TRUE(ClickLevel("ButtonRandom"));
    EXPECT_EQ(QuilloryContext::CurrentGameMode(), Mode::Random);
}

TEST_F(MainMenuTest, EachLevelButtonSetsItsModeAndLeadsToTheGame)
{
    SetLocal(2026, 12, 23, 18, 0, 0);
    // Four done levels open the random button, and at 18:00 level four is open too, so all five
    // buttons can be tapped. They also raise the Remember message, which has to be closed first.
    SetStars({ 3, 3, 3, 3 });
    Start();
    ASSERT_TRUE(driver.Click("Canvas/MainMenu/Remember/NotNowButton"));
    const struct {
        const char* button;
        Mode mode;
    } buttons[] = { { "Button1", Mode::One }, { "Button2", Mode::Two }, { "Button3", Mode::Three },
        { "Button4", Mode::Four }, { "ButtonRandom", Mode::Random } };
    for (const auto& b : buttons) {
        // Clears the mode so that the check after the tap sees what this button set, not a value
        // left from earlier.
        QuilloryContext::SetCurrentGameMode(static_cast<Mode>(0));
        ASSERT_TRUE(ClickLevel(b.button)) << b.button;
        EXPECT_EQ(Current(), "GameplayScreen") << b.button;
        EXPECT_EQ(QuilloryContext::CurrentGameMode(), b.mode) << b.button;
        BackToMenu();
        ASSERT_EQ(Current(), "MainMenu");
    }
    // The menu's view is reported on each visit.
    int views = 0;
    for (const auto& event : platform.analytics.Events())
        views += event.name == "screen.mainMenu" ? 1 : 0;
    // One view from Start and one from each of the five returns make 6.
    EXPECT_EQ(views, 6);
}

TEST_F(MainMenuTest, MidnightClearsTheMarksAtTheNextFrame)
{
    SetLocal(2026, 12, 23, 23, 59, 58);
    SetStars({ 3, 3, 3, 3 });
    Start();
    ASSERT_TRUE(driver.Click("Canvas/MainMenu/Remember/NotNowButton"));
    EXPECT_EQ(Heading(), "New daily challenges available in 00:00:02.");
    EXPECT_TRUE(ShownInLevels("ButtonRandom/ButtonRandomText"));

    SetLocal(2026, 12, 24, 0, 0, 0);
    runner.RunFrames(1);
    for (int level = 1; level <= 4; ++level) {
        const std::string n = std::to_string(level);
        EXPECT_FALSE(ShownInLevels("Button" + n + "/Stars/Challenge" + n + "CompletedImage")) << n;
        // The default of -1 tells a key that was reset to 0 from one that was deleted.
        EXPECT_EQ(platform.prefs.GetInt("level" + n, -1), 0) << n;
    }
    // The stamp moves on to the new day, 358, along with the cleared stars; left at 357 it would
    // still name the day before.
    EXPECT_EQ(platform.prefs.GetInt("today", 0), DateTime(2026, 12, 24).DayOfYear());
    EXPECT_EQ(Heading(), "Daily Challenges");
    EXPECT_EQ(Date(), "Thursday, December 24, 2026");
    // Both locks return for different reasons: the random level has no stars of its own and the
    // daily ones are gone, while level four is again twelve hours from noon.
    EXPECT_FALSE(ShownInLevels("ButtonRandom/ButtonRandomText"));
    EXPECT_TRUE(ShownInLevels("Button4/Button4Lock"));
}

TEST_F(MainMenuTest, IntroductionShowsOnEveryVisitUntilItsButtonIsPressed)
{
    // Undoes the constructor's flag, and has to come before Start, which opens the menu.
    platform.prefs.DeleteKey(std::string(MainMenuScene::IntroductionShowedKey));
    SetLocal(2026, 12, 23, 15, 0, 0);
    Start();
    // Gives the message's opening animation time to reach its Shown state, which is checked below.
    runner.RunFor(0.5F);
    EXPECT_TRUE(Shown("Canvas/MainMenu/Overlay"));
    EXPECT_TRUE(Shown("Canvas/MainMenu/Intro"));
    EXPECT_EQ(Message("Intro").CurrentStateName(), "Shown");
    EXPECT_FALSE(Shown("Canvas/MainMenu/Remember"));
    // The overlay holds the menu's taps while the message is up.
    EXPECT_FALSE(ClickLevel("Button1"));
    EXPECT_EQ(Current(), "MainMenu");

    // Back from the background it is still there.
    runner.GetWorld().SetApplicationPaused(true);
    runner.GetWorld().SetApplicationPaused(false);
    runner.RunFrames(1);
    EXPECT_TRUE(Shown("Canvas/MainMenu/Intro"));

    ASSERT_TRUE(driver.Click("Canvas/MainMenu/Intro/IntroButton"));
    EXPECT_FALSE(Shown("Canvas/MainMenu/Overlay"));
    EXPECT_FALSE(Shown("Canvas/MainMenu/Intro"));
    // The flag is stored by the button press, not by showing the message, so an introduction that
    // was never confirmed comes back.
    EXPECT_EQ(platform.prefs.GetInt(std::string(MainMenuScene::IntroductionShowedKey), 0), 1);
    ASSERT_TRUE(ClickLevel("Button1"));
    BackToMenu();
    EXPECT_FALSE(Shown("Canvas/MainMenu/Intro"));
    EXPECT_FALSE(Shown("Canvas/MainMenu/Overlay"));
}

TEST_F(MainMenuTest, AllDoneMessageShowsOncePerForegroundPeriod)
{
    SetLocal(2026, 12, 23, 15, 0, 0);
    SetStars({ 3, 3, 3, 3 });
    Start();
    runner.RunFor(0.5F);
    EXPECT_TRUE(Shown("Canvas/MainMenu/Overlay"));
    EXPECT_TRUE(Shown("Canvas/MainMenu/Remember"));
    EXPECT_EQ(Message("Remember").CurrentStateName(), "Shown");
    ASSERT_TRUE(driver.Click("Canvas/MainMenu/Remember/NotNowButton"));
    EXPECT_FALSE(Shown("Canvas/MainMenu/Overlay"));
    EXPECT_FALSE(Shown("Canvas/MainMenu/Remember"));

    // Not again on the next visit, nor on a return to the foreground without a pause...
    ASSERT_TRUE(ClickLevel("Button2"));
    BackToMenu();
    EXPECT_FALSE(Shown("Canvas/MainMenu/Remember"));
    // A resume with no pause before it must not count as a return from the background.
    runner.GetWorld().SetApplicationPaused(false);
    runner.RunFrames(1);
    EXPECT_FALSE(Shown("Canvas/MainMenu/Remember"));

    // ...but after the game went to the background and came back.
    runner.GetWorld().SetApplicationPaused(true);
    runner.GetWorld().SetApplicationPaused(false);
    runner.RunFrames(1);
    EXPECT_TRUE(Shown("Canvas/MainMenu/Remember"));
    // The count is taken before the tap, so the check measures what this tap opened and not the
    // total.
    const std::size_t opened = platform.urls.urls.size();
    ASSERT_TRUE(driver.Click("Canvas/MainMenu/Remember/PlayUnlimitedChallengesButton"));
    EXPECT_FALSE(Shown("Canvas/MainMenu/Remember"));
    EXPECT_FALSE(Shown("Canvas/MainMenu/Overlay"));
    ASSERT_EQ(platform.urls.urls.size(), opened + 1);
    // Searching backwards from position 0 can match only at the start, so a result of 0 means the
    // address begins with this prefix.
    EXPECT_EQ(platform.urls.urls.back().rfind("market://details?id=", 0), 0U) << platform.urls.urls.back();

    // With a level not done there is nothing to say.
    SetStars({ 3, 3, 3, 0 });
    // The same round trip brought the message back above, so its absence now comes from level
    // four's missing stars.
    runner.GetWorld().SetApplicationPaused(true);
    runner.GetWorld().SetApplicationPaused(false);
    runner.RunFrames(1);
    EXPECT_FALSE(Shown("Canvas/MainMenu/Remember"));
    EXPECT_FALSE(Shown("Canvas/MainMenu/Overlay"));
}

TEST_F(MainMenuTest, CommunityButtonOpensTheCommunityAndTheBackKeyQuits)
{
    SetLocal(2026, 12, 23, 9, 0, 0);
    Start();
    const std::size_t opened = platform.urls.urls.size();
    ASSERT_TRUE(driver.Click("Canvas/MainMenu/SafeArea/CommunityButton"));
    EXPECT_EQ(platform.urls.urls.size(), opened + 1);
    EXPECT_EQ(Current(), "MainMenu");

    EXPECT_FALSE(platform.application.IsQuitRequested());
    // The Menu key is tried first to show that it leaves the game running; the request to quit
    // comes from Escape alone.
    driver.PressKey(Engine::KeyCode::Menu);
    EXPECT_FALSE(platform.application.IsQuitRequested());
    driver.PressKey(Engine::KeyCode::Escape);
    EXPECT_TRUE(platform.application.IsQuitRequested());
}

TEST_F(MainMenuTest, SafeAreaInsetsTheContentOnlyWhenAsked)
{
    Start();
    Engine::RectTransform& area = driver.Get("Canvas/MainMenu/SafeArea").Transform();
    EXPECT_EQ(area.OffsetMin(), Engine::Vector2(0.0F, 0.0F));
    auto* presenter = driver.Get("Canvas/MainMenu").GetComponent<UISafeAreaPresenter>();
    ASSERT_NE(presenter, nullptr);
    // The insets are applied by this call, not by opening the menu, as the zero offset above
    // shows. The right offset is negative because it is measured inwards from that edge, so both
    // sides move in by 40 while top and bottom stay at 0.
    presenter->Adjust();
    EXPECT_EQ(area.OffsetMin(), Engine::Vector2(40.0F, 0.0F));
    EXPECT_EQ(area.OffsetMax(), Engine::Vector2(-40.0F, 0.0F));
}
