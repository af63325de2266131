/*
 * Drives coroutine tasks frame by frame through a World and checks when their routines step, end
 * and are freed. Steps writes down frame numbers, Forever counts its steps until its coroutine is
 * destroyed, and Watch copies what Finished reports into a Finish. A task started between frames
 * takes its first step in the next one, so the expected numbers follow from the frames run so far.
 * No task is handed its world: a World has to be alive before one is made.
 */
#include "base/Exceptions.h"
#include "engine/core/CapturingLogSink.h"
#include "engine/core/World.h"
#include "engine/tasks/NextFrame.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/WaitForSeconds.h"
#include "engine/tasks/WaitUntil.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Engine;

namespace {

using Frames = std::vector<std::int64_t>;

// Notes the frame of each step; `waitSeconds` 0 waits one frame between steps.
Routine Steps(World& world, Frames& frames, int count, float waitSeconds)
{
    for (int i = 0; i < count; ++i) {
        frames.push_back(world.Timing().FrameCount());
        if (waitSeconds > 0.0F)
            co_await WaitForSeconds(waitSeconds);
        else
            co_await NextFrame();
    }
}

struct Guard {
    bool* destroyed;
    ~Guard() { *destroyed = true; }
};

Routine Forever(bool& destroyed, int& steps)
{
    // The loop has no exit, so the guard's destructor runs when the suspended coroutine itself is
    // destroyed. That makes `destroyed` proof that the routine was freed. A routine that never
    // took its first step has not built the guard and leaves the flag alone.
    Guard guard { &destroyed };
    while (true) {
        ++steps;
        co_await NextFrame();
    }
}

struct Finish {
    int count = 0;
    bool manual = false;
    std::int64_t frame = 0;
};

// The handler keeps references to `finish` and `world`, so both are declared before the task in
// each test and outlive it. Counting calls, rather than setting a flag, lets a test catch a second
// report.
void Watch(Task& task, Finish& finish, World& world)
{
    (void)task.Finished().Subscribe([&finish, &world](const void*, const TaskFinishedEventArgs& e) {
        ++finish.count;
        finish.manual = e.Manual;
        finish.frame = world.Timing().FrameCount();
    });
}

void RunFrames(World& world, int frames, float delta = 0.25F)
{
    for (int i = 0; i < frames; ++i)
        world.Frame(delta);
}

} // namespace

TEST(Task, FirstStepOneFrameAfterStartThenOnePerFrame)
{
    World world;
    Frames frames;
    Finish finish;
    Task task(Steps(world, frames, 3, 0.0F));
    Watch(task, finish, world);
    EXPECT_TRUE(task.Running());
    RunFrames(world, 6);
    EXPECT_EQ(frames, (Frames { 1, 2, 3 }));
    // The routine ends on its fourth resumption, in frame 4.
    EXPECT_EQ(finish.count, 1);
    EXPECT_FALSE(finish.manual);
    EXPECT_EQ(finish.frame, 4);
    EXPECT_FALSE(task.Running());
}

TEST(Task, StartedDuringAFrameStepsOnTheNext)
{
    World world;
    Frames frames;
    RunFrames(world, 2);
    // The second argument leaves the task unstarted. Frames 1 to 4 pass without a step, Start
    // comes between frames 4 and 5, and the one step lands in frame 5.
    Task task(Steps(world, frames, 1, 0.0F), false);
    RunFrames(world, 2);
    EXPECT_TRUE(frames.empty()) << "a task made not started waits for Start";
    task.Start();
    RunFrames(world, 1);
    EXPECT_EQ(frames, (Frames { 5 }));
}

TEST(Task, WaitsForTheSecondsTheRoutineAsksFor)
{
    World world;
    Frames frames;
    Task task(Steps(world, frames, 3, 1.0F));
    RunFrames(world, 12); // 0.25 s per frame
    // One second is four frames of 0.25 s, so the steps fall in frames 1, 1 + 4 = 5 and 5 + 4 = 9.
    EXPECT_EQ(frames, (Frames { 1, 5, 9 }));
}

TEST(Task, StopBeforeTheFirstStepRunsNothingAndReportsAManualStop)
{
    World world;
    Frames frames;
    Finish finish;
    Task task(Steps(world, frames, 3, 0.0F));
    Watch(task, finish, world);
    task.Stop();
    EXPECT_FALSE(task.Running());
    RunFrames(world, 3);
    EXPECT_TRUE(frames.empty());
    EXPECT_EQ(finish.count, 1);
    EXPECT_TRUE(finish.manual);
    // Stop clears Running at once, but the finish is reported from the next frame, here frame 1.
    EXPECT_EQ(finish.frame, 1);
    task.Start();
    RunFrames(world, 2);
    EXPECT_TRUE(frames.empty()) << "a finished task does not run again";
}

TEST(Task, StopMidwayEndsOnTheNextFrameAndFreesTheRoutine)
{
    World world;
    bool destroyed = false;
    int steps = 0;
    Finish finish;
    Task task(Forever(destroyed, steps));
    Watch(task, finish, world);
    RunFrames(world, 3);
    ASSERT_EQ(steps, 3);
    task.Stop();
    RunFrames(world, 2);
    EXPECT_EQ(steps, 3);
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(finish.count, 1);
    EXPECT_TRUE(finish.manual);
}

TEST(Task, PauseHoldsItBetweenSteps)
{
    World world;
    bool destroyed = false;
    int steps = 0;
    Task task(Forever(destroyed, steps));
    RunFrames(world, 2);
    task.Pause();
    RunFrames(world, 3);
    // Two steps before the pause and none in the three paused frames. A paused task still counts
    // as running, and one frame after Unpause brings the third step.
    EXPECT_EQ(steps, 2);
    EXPECT_TRUE(task.Running());
    EXPECT_TRUE(task.Paused());
    task.Unpause();
    RunFrames(world, 1);
    EXPECT_EQ(steps, 3);
}

TEST(Task, DestroyingTheTaskCancelsItsRoutineSilently)
{
    World world;
    bool destroyed = false;
    int steps = 0;
    int finished = 0;
    {
        // The inner scope destroys the task while its routine is suspended. The flags live outside
        // it so they can be read afterwards.
        Task task(Forever(destroyed, steps));
        (void)task.Finished().Subscribe([&](const void*, const TaskFinishedEventArgs&) { ++finished; });
        RunFrames(world, 2);
    }
    EXPECT_TRUE(destroyed);
    RunFrames(world, 2);
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(finished, 0);
}

TEST(Task, OutlivingItsWorldIsHarmless)
{
    bool destroyed = false;
    bool detachedDestroyed = false;
    int steps = 0;
    // Held by pointer so that the world can be destroyed while the two task objects below still
    // exist.
    auto world = std::make_unique<World>();
    Task running(Forever(destroyed, steps));
    // Shares `destroyed` with the running task, yet cannot set it: its routine never gets as far
    // as building the guard.
    Task idle(Forever(destroyed, steps), false);
    Task::Run(Forever(detachedDestroyed, steps));
    RunFrames(*world, 1);
    world.reset();
    EXPECT_TRUE(destroyed);
    EXPECT_TRUE(detachedDestroyed) << "the world frees the tasks it owns";
    EXPECT_FALSE(running.Running());
    idle.Start();
    EXPECT_FALSE(idle.Running());
}

TEST(Task, WaitUntilResumesOnTheFirstLaterFrameTheConditionHolds)
{
    World world;
    bool ready = false;
    std::int64_t resumed = 0;
    // The coroutine reads its captures through this lambda object, so the lambda is named and
    // declared before the task, and outlives it. Passing `[&]() -> Routine {...}()` as a temporary
    // would leave the captures dangling after the first suspension.
    auto routine = [&]() -> Routine {
        co_await WaitUntil([&] { return ready; });
        resumed = world.Timing().FrameCount();
    };
    Task task(routine());
    RunFrames(world, 3);
    EXPECT_EQ(resumed, 0);
    ready = true;
    RunFrames(world, 2);
    // The condition turns true between frames 3 and 4, so frame 4 is the first to see it.
    // `resumed` is still 0 before that because the routine has not passed its wait.
    EXPECT_EQ(resumed, 4);
}

TEST(Task, ARoutineThatThrowsIsLoggedAndEnds)
{
    CapturingLogSink log;
    World world;
    Finish finish;
    auto routine = []() -> Routine {
        co_await NextFrame();
        throw std::runtime_error("boom");
    };
    Task task(routine());
    Watch(task, finish, world);
    RunFrames(world, 3);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "boom"));
    // An exception ends the routine like a normal return: one finish, not marked manual.
    EXPECT_EQ(finish.count, 1);
    EXPECT_FALSE(finish.manual);
}

TEST(Task, RunGoesOnToItsEndWithNobodyKeepingIt)
{
    World world;
    Frames frames;
    {
        // Made by a component's routine that is gone before the task ends.
        struct Starter : Component { };
        GameObject& object = world.CreateObject("Starter");
        object.AddComponent<Starter>().StartRoutine([&world, &frames]() -> Routine {
            Task::Run(Steps(world, frames, 2, 0.0F));
            co_return;
        });
        // No frame has run yet, so the starter's routine must already have reached Task::Run
        // inside StartRoutine. Destroying its object must not take the new task along.
        world.DestroyImmediate(object);
    }
    RunFrames(world, 4);
    EXPECT_EQ(frames, (Frames { 1, 2 }));
    EXPECT_EQ(world.Routines().Count(), 0U);
}

TEST(Task, ALambdaWithCapturesIsKeptAsLongAsItsRoutine)
{
    struct Case {
        const char* name;
        bool detached;
    };
    for (const Case c : { Case { "a task object", false }, Case { "a task of the world", true } }) {
        SCOPED_TRACE(c.name);
        World world;
        Frames frames;
        auto token = std::make_shared<int>(0);
        auto routine = [&world, &frames, token]() -> Routine {
            co_await NextFrame();
            frames.push_back(world.Timing().FrameCount() + *token);
        };
        std::unique_ptr<Task> task;
        if (c.detached)
            Task::Run(std::move(routine));
        else
            task = std::make_unique<Task>(std::move(routine));
        // One reference is the local `token`, the other the capture inside the lambda the task now
        // holds; the move left none in `routine`.
        EXPECT_EQ(token.use_count(), 2);
        RunFrames(world, 3);
        EXPECT_EQ(frames, (Frames { 2 }));
        // The lambda is released when the routine ends. In the first case the Task object still
        // exists here, so its destruction is not what frees the capture.
        EXPECT_EQ(token.use_count(), 1);
    }
}

TEST(Task, NeedsAWorld)
{
    bool destroyed = false;
    int steps = 0;
    EXPECT_THROW(Task(Forever(destroyed, steps)), Base::InvalidOperationException);
    EXPECT_THROW(Task::Run(Forever(destroyed, steps)), Base::InvalidOperationException);
    // Neither routine took a step: the missing world is noticed before the body is entered.
    EXPECT_EQ(steps, 0);
}
