// The scene graph from the outside: the platform scene is built from its layout with the
// tests' own screen templates, started on the headless runner and driven by the screens'
// edges and keys.

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/headless/TestDriver.h"
#include "engine/tasks/NextFrame.h"
#include "layouts/platform/PlatformSceneLayout.h"
#include "scenes/gameplay/GameplayScene.h"
#include "scenes/graph/InitialScene.h"
#include "scenes/graph/SceneGraph.h"
#include "scenes/mainmenu/MainMenuScene.h"
#include "scenes/tutorial/TutorialScene.h"
#include "scenes/tutorial/TutorialUseCase.h"
#include "support/ScopedPlatform.h"
#include "support/StaticReset.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using namespace Korvanel::Games::Quillory::Scenes;
using Korvanel::Games::Quillory::Layouts::PlatformSceneLayout;
using Korvanel::Games::Quillory::UseCases::Tutorial::Impl::TutorialUseCase;

namespace {

// What the test screens did, in order: "Register Gameplay#2", "Back MainMenu#1", ...
std::vector<std::string> journal;
// Frames each screen's routine has run, by screen; kept after a screen is gone.
std::map<std::string, int> framesCounted;

// A screen that writes its hooks and keys to the journal and counts its frames with a
// routine, so a test can see that a replaced screen never runs again.
template <typename Screen>
class JournalScreen : public Screen {
public:
    [[nodiscard]] std::string Tag() const { return std::string(this->Name()) + "#" + std::to_string(serial); }

protected:
    void Start() override
    {
        Screen::Start();
        this->StartRoutine(CountFrames());
    }
    void RegisterForEvents() override { journal.push_back("Register " + Tag()); }
    void UnregisterForEvents() override { journal.push_back("Unregister " + Tag()); }
    void HandleBackButtonPressed() override { journal.push_back("Back " + Tag()); }
    void HandleMenuButtonPressed() override { journal.push_back("Menu " + Tag()); }

private:
    Engine::Routine CountFrames()
    {
        while (true) {
            ++framesCounted[Tag()];
            co_await Engine::NextFrame();
        }
    }

    static inline int instances = 0;
    int serial = ++instances;
};

template <typename Screen>
Engine::Template ScreenTemplate(std::string name)
{
    return [name](Engine::GameObject& root) {
        root.SetName(name);
        root.Transform().Stretch();
        root.AddComponent<JournalScreen<Screen>>();
    };
}

class SceneGraphTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        journal.clear();
        framesCounted.clear();
        Quillory::Testing::StaticReset::QuilloryContext();
    }
    void TearDown() override { Quillory::Testing::StaticReset::QuilloryContext(); }

    // Builds the platform scene and runs its first frames: the initial screen hands over.
    void Start()
    {
        Engine::Scene::Instantiate(PlatformSceneLayout::Template({ ScreenTemplate<TutorialScene>("TutorialScreen"),
                                       ScreenTemplate<MainMenuScene>("MainMenuScreen"),
                                       ScreenTemplate<GameplayScene>("GameplayScreen") }),
            runner.GetWorld().Root());
        runner.RunFrames(2);
    }
    [[nodiscard]] Engine::GameObject& Canvas() { return driver.Get("Canvas"); }
    // The name of the screen first under the surface, and how many screens there are.
    [[nodiscard]] std::string Current() { return Canvas().Child(0).Name(); }
    [[nodiscard]] int ScreenCount()
    {
        int count = 0;
        for (std::size_t i = 0; i < Canvas().ChildCount(); ++i)
        {
            const auto* screen = Canvas().Child(i).GetComponent<SceneBase>();
            count += screen != nullptr && screen->Name() != "Initial" ? 1 : 0;
        }
        return count;
    }
    [[nodiscard]] std::vector<std::string> Screens()
    {
        std::vector<std::string> views;
        for (const auto& event : platform.analytics.Events())
            views.push_back(event.name);
        return views;
    }
    void Follow(const Edge& edge)
    {
        Engine::Scene::FindObjectOfType<SceneGraph>()->HandleSceneCompleted(edge);
        runner.RunFrames(1);
    }

    Engine::Testing::ScopedPlatform platform;
    Engine::HeadlessRunner runner;
    Engine::TestDriver driver { runner };
};

} // namespace

TEST_F(SceneGraphTest, FirstStartLeadsToTheTutorialAndViewsSkipInitial)
{
    Start();
    EXPECT_EQ(Current(), "TutorialScreen");
    EXPECT_EQ(ScreenCount(), 1);
    EXPECT_EQ(Screens(), (std::vector<std::string> { "screen.tutorial" }));

    // A tutorial finished in this run goes on by its own edge.
    Follow(TutorialScene::Completed);
    EXPECT_EQ(Current(), "MainMenuScreen");
    EXPECT_EQ(Screens(), (std::vector<std::string> { "screen.tutorial", "screen.mainMenu" }));
}

TEST_F(SceneGraphTest, CompletedTutorialLeadsStraightToTheMainMenu)
{
    platform.prefs.SetInt(std::string(TutorialUseCase::IsCompletedKey), 1);
    Start();
    EXPECT_EQ(Current(), "MainMenuScreen");
    EXPECT_EQ(ScreenCount(), 1);
    // The notices stay above the screen.
    EXPECT_EQ(Canvas().Child(Canvas().ChildCount() - 2).Name(), "Alerts");
    EXPECT_EQ(Canvas().Child(Canvas().ChildCount() - 1).Name(), "Banners");
}

TEST_F(SceneGraphTest, EdgesOfTheGraph)
{
    platform.prefs.SetInt(std::string(TutorialUseCase::IsCompletedKey), 1);
    Start();
    const struct {
        const Edge* edge;
        const char* to;
    } steps[] = {
        { &MainMenuScene::Today, "GameplayScreen" },
        { &GameplayScene::Completed, "MainMenuScreen" },
        { &MainMenuScene::Today, "GameplayScreen" },
        { &GameplayScene::MainMenu, "MainMenuScreen" },
        { &MainMenuScene::Today, "GameplayScreen" },
        { &GameplayScene::PlayAgain, "GameplayScreen" },
    };
    for (const auto& step : steps) {
        Follow(*step.edge);
        EXPECT_EQ(Current(), step.to);
        EXPECT_EQ(ScreenCount(), 1);
    }
}

TEST_F(SceneGraphTest, PlayAgainReplacesTheScreenAfterTheOldOneLetGo)
{
    platform.prefs.SetInt(std::string(TutorialUseCase::IsCompletedKey), 1);
    Start();
    Follow(MainMenuScene::Today);
    auto* first = Canvas().Child(0).GetComponent<JournalScreen<GameplayScene>>();
    runner.RunFrames(3);
    const std::string firstTag = first->Tag();
    journal.clear();

    Engine::Scene::FindObjectOfType<SceneGraph>()->HandleSceneCompleted(GameplayScene::PlayAgain);
    // Inside the one call: the old screen unregistered before the new one registered, and
    // the new screen's lookups find it, not the old one.
    ASSERT_EQ(journal.size(), 2U);
    EXPECT_EQ(journal[0], "Unregister " + firstTag);
    EXPECT_EQ(journal[1].rfind("Register Gameplay#", 0), 0U);
    auto* second = Engine::Scene::FindObjectOfType<JournalScreen<GameplayScene>>();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    const int framesOfFirst = framesCounted[firstTag];
    EXPECT_GT(framesOfFirst, 0);

    runner.RunFrames(5);
    EXPECT_EQ(ScreenCount(), 1);
    EXPECT_EQ(Canvas().Child(0).GetComponent<JournalScreen<GameplayScene>>(), second);
    EXPECT_GE(framesCounted[second->Tag()], 4);
    EXPECT_EQ(framesCounted[firstTag], framesOfFirst);
}

TEST_F(SceneGraphTest, BackAndMenuInOneFrameHandleOnlyBack)
{
    platform.prefs.SetInt(std::string(TutorialUseCase::IsCompletedKey), 1);
    Start();
    Follow(MainMenuScene::Today);
    const std::string tag = Engine::Scene::FindObjectOfType<JournalScreen<GameplayScene>>()->Tag();
    journal.clear();

    runner.Backend().QueueKeyPress(Engine::KeyCode::Escape);
    runner.Backend().QueueKeyPress(Engine::KeyCode::Menu);
    runner.RunFrames(2);
    runner.Backend().QueueKeyPress(Engine::KeyCode::Menu);
    runner.RunFrames(2);
    EXPECT_EQ(journal, (std::vector<std::string> { "Back " + tag, "Menu " + tag }));
}

TEST(MainMenuSceneTest, BackKeyQuitsTheGame)
{
    Quillory::Testing::StaticReset::QuilloryContext();
    Engine::Testing::ScopedPlatform platform;
    Engine::HeadlessRunner runner;
    runner.GetWorld().CreateObject("Menu").AddComponent<MainMenuScene>();
    runner.RunFrames(1);
    EXPECT_FALSE(platform.application.IsQuitRequested());
    runner.Backend().QueueKeyPress(Engine::KeyCode::Escape);
    runner.RunFrames(1);
    EXPECT_TRUE(platform.application.IsQuitRequested());
    Quillory::Testing::StaticReset::QuilloryContext();
}
