/*
 * Checks when put-off work really runs, whether it goes through the main-thread queue, a task or a
 * scene object, and how a scene singleton is found, made and replaced. The runner steps the world
 * by 0.1 s a frame, and actions note the frame they ran on, so delays are compared as frame
 * numbers. The queue and the singleton are reached through static calls and would carry over
 * between tests, which is why the fixture resets them on both sides.
 */
#include "common/CommonStaticReset.h"
#include "common/context/SceneBase.h"
#include "common/usecases/UIPresenterBase.h"
#include "common/usecases/UseCaseBase.h"
#include "common/utils/MainThreadHelper.h"
#include "common/utils/SceneSingleton.h"
#include "common/utils/TaskManagerHelper.h"
#include "engine/core/CapturingLogSink.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/headless/HeadlessRunner.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using Korvanel::Common::Utils::MainThreadHelper;
using Korvanel::Common::Utils::SceneSingleton;
using Korvanel::Common::Utils::TaskManagerHelper;

namespace {

class DelayedActionTest : public ::testing::Test {
protected:
    // The runner is a member, so it is built before this body and destroyed after the destructor's
    // body: both resets happen while the world is alive.
    DelayedActionTest() { Quillory::Testing::CommonStaticReset::All(); }
    ~DelayedActionTest() override { Quillory::Testing::CommonStaticReset::All(); }

    // The frame an action ran on, or -1.
    std::function<void()> Note(std::int64_t& frame)
    {
        // The returned action holds a reference, so the caller's variable must live until the
        // action has run or been dropped.
        return [&frame] { frame = Engine::Time::FrameCount(); };
    }

    Engine::HeadlessRunner runner { 0.1F };
};

// The using-declaration makes PerformAction public here, so a test can call it directly from
// outside the class.
class Presenter final : public Korvanel::Common::UI::Presenters::Base::Impl::UIPresenterBase {
public:
    using UIPresenterBase::PerformAction;
};

class UseCase final : public Korvanel::Common::UseCases::Base::Impl::UseCaseBase {
public:
    using UseCaseBase::PerformAction;
    using UseCaseBase::PerformActionOnMainThread;
};

class Screen final : public Korvanel::Common::Scenes::SceneBase {
public:
    using SceneBase::PerformAction;
    void OnBackButtonPressed() override { }
    void OnMenuButtonPressed() override { }
    [[nodiscard]] bool IsLandscape() const override { return false; }
};

class Music final : public SceneSingleton<Music> {
public:
    // Counts the calls of Init, so a missing or repeated initialisation shows up.
    int inits = 0;

protected:
    void Init() override { ++inits; }
};

} // namespace

TEST_F(DelayedActionTest, QueuedActionsRunInOrderAtTheNextDrain)
{
    Engine::CapturingLogSink log;
    std::vector<std::string> ran;
    MainThreadHelper::InvokeOnMainThread([&] { ran.push_back("first"); });
    MainThreadHelper::InvokeOnMainThread({});
    MainThreadHelper::InvokeOnMainThread([&] {
        ran.push_back("second");
        // An action may queue another while the queue is being drained. It goes to the end, behind
        // those already waiting, and still runs in the same frame.
        MainThreadHelper::InvokeOnMainThread([&] { ran.push_back("queued while draining"); });
    });
    // The exception is caught for this one action and logged; the drain then goes on with the
    // next.
    MainThreadHelper::InvokeOnMainThread([] { throw std::runtime_error("broken action"); });
    MainThreadHelper::InvokeOnMainThread([&] { ran.push_back("after the broken one"); });
    // Five calls have left four entries: the empty function is not queued, and the nested call has
    // not happened yet.
    EXPECT_EQ(MainThreadHelper::PendingCount(), 4U);

    // Nothing drains the queue until an object carries the helper.
    runner.RunFrames(2);
    EXPECT_TRUE(ran.empty());
    Engine::Scene::CreateObject("MainThread").AddComponent<MainThreadHelper>();
    runner.RunFrames(1);
    EXPECT_EQ(ran, (std::vector<std::string> { "first", "second", "after the broken one", "queued while draining" }));
    EXPECT_EQ(MainThreadHelper::PendingCount(), 0U);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "broken action"));

    // The use case is a temporary that is gone after this statement, so the queued action must not
    // depend on it.
    UseCase().PerformActionOnMainThread([&] { ran.push_back("from a use case"); });
    // Still four: even a call made on the main thread is queued and not run on the spot.
    EXPECT_EQ(ran.size(), 4U);
    runner.RunFrames(1);
    EXPECT_EQ(ran.back(), "from a use case");
}

TEST_F(DelayedActionTest, EachBaseDefersInItsOwnWay)
{
    Presenter& presenter = Engine::Scene::CreateObject("Presenter").AddComponent<Presenter>();
    Screen& screen = Engine::Scene::CreateObject("Screen").AddComponent<Screen>();
    runner.RunFrames(1);
    const std::int64_t now = Engine::Time::FrameCount();

    // No frame count is -1, so that value means the action has not run.
    std::int64_t task = -1, taskDelayed = -1, helper = -1, presented = -1, presentedDelayed = -1, scene = -1,
                 sceneDelayed = -1;
    UseCase().PerformAction(Note(task));
    UseCase().PerformAction(Note(taskDelayed), 0.5F);
    TaskManagerHelper::PerformAction(Note(helper));
    presenter.PerformAction(Note(presented));
    presenter.PerformAction(Note(presentedDelayed), 0.5F);
    screen.PerformAction(Note(scene));
    screen.PerformAction(Note(sceneDelayed), 0.5F);
    // Only the screen's undelayed action runs inside the call.
    EXPECT_EQ(scene, now);
    EXPECT_EQ(task, -1);
    EXPECT_EQ(presented, -1);

    // Ten frames are 1 s, enough for the 0.5 s delays to end, so a wrong delay shows as a wrong
    // frame number.
    runner.RunFrames(10);
    EXPECT_EQ(task, now + 1);
    EXPECT_EQ(helper, now + 1);
    EXPECT_EQ(presented, now + 1);
    // 0.5 s at 0.1 s a frame, from the task's first step and from the call.
    EXPECT_EQ(taskDelayed, now + 6);
    EXPECT_EQ(presentedDelayed, now + 5);
    EXPECT_EQ(sceneDelayed, now + 5);

    // A presenter's action ends with its object.
    std::int64_t orphan = -1;
    // The delay of 0.2 s is two frames. The object is destroyed before that, and the five frames
    // that follow would have been enough to run the action.
    presenter.PerformAction(Note(orphan), 0.2F);
    Engine::Scene::Destroy(presenter.Object());
    runner.RunFrames(5);
    EXPECT_EQ(orphan, -1);
}

TEST_F(DelayedActionTest, ASceneSingletonIsFoundOrMadeOnceAndInitialisedOnce)
{
    Engine::CapturingLogSink log;
    // The scene holds no such component yet, so this call creates an object for it and logs a
    // warning.
    Music* music = Music::Instance();
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(Music::Instance(), music);
    EXPECT_EQ(music->inits, 1);
    // Searching backwards from position 0 can match only at the start, so this tests the prefix of
    // the name.
    EXPECT_EQ(music->Object().Name().rfind("Instance of ", 0), 0U);
    EXPECT_NE(music->Object().Name().find("Music"), std::string::npos);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "instance was requested but not found. Creating one."));

    // A second one is reported and left alone.
    Music& second = Engine::Scene::CreateObject("Second").AddComponent<Music>();
    // The newcomer is not initialised while another instance holds the place.
    EXPECT_EQ(second.inits, 0);
    EXPECT_EQ(Music::Instance(), music);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "Multiple instances of the SceneSingleton class"));

    // When the instance goes, the live one left becomes it.
    Engine::Scene::Destroy(music->Object());
    runner.RunFrames(1);
    EXPECT_EQ(Music::Instance(), &second);
    // Taking over is what initialises the second one, once; its count was 0 until now.
    EXPECT_EQ(second.inits, 1);
    // The survivor was reused: no further object was created to fill the gap.
    EXPECT_EQ(Engine::Scene::FindObjectsOfType<Music>().size(), 1U);
}
