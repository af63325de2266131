/*
 * Checks coroutines tied to a component: StartRoutine runs the first step, and later steps come
 * from the world's frames. Hiding or destroying the object ends them, as does stopping them by
 * hand, and the world's count of routines shows that none is left. The later tests cover what a
 * routine keeps alive, the refusal of an immediate destruction from inside one, and actions run
 * after a delay.
 */
#include "engine/core/CapturingLogSink.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tasks/NextFrame.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/WaitForSeconds.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Engine;

namespace {

struct Owner : Component {
    std::vector<std::string> log;

    Routine Act(float delay)
    {
        log.push_back("begin");
        co_await WaitForSeconds(delay);
        log.push_back("end");
    }
    Routine Tick()
    {
        // The loop has no exit, so only something outside can end this routine, and the number of
        // ticks tells how often it was resumed.
        while (true) {
            log.push_back("tick");
            co_await NextFrame();
        }
    }
};

} // namespace

TEST(ObjectRoutine, FirstStepRunsInsideTheCallAndAZeroWaitLastsAFrame)
{
    World world;
    auto& owner = world.CreateObject("O").AddComponent<Owner>();
    const RoutineId id = owner.StartRoutine(owner.Act(0.0F));
    EXPECT_EQ(owner.log, (std::vector<std::string> { "begin" }));
    EXPECT_TRUE(world.Routines().IsRunning(id));
    world.Frame(0.1F);
    EXPECT_EQ(owner.log, (std::vector<std::string> { "begin", "end" }));
    EXPECT_FALSE(world.Routines().IsRunning(id));
}

TEST(ObjectRoutine, EndsWhenItsObjectIsHiddenOrDestroyed)
{
    struct Case {
        const char* name;
        // Plain function pointers, so the lambdas capture nothing and get the world and the object
        // of their own round.
        void (*end)(World&, GameObject&);
    };
    const Case cases[] = {
        { "hidden", [](World&, GameObject& o) { o.SetActive(false); } },
        { "destroyed at the end of the frame", [](World& w, GameObject& o) { w.Destroy(o); } },
        { "parent hidden", [](World&, GameObject& o) { o.Parent()->SetActive(false); } },
        { "stopped by hand", [](World&, GameObject& o) { o.GetComponent<Owner>()->StopAllRoutines(); } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World world;
        GameObject& object = world.CreateObject("P").AddChild("O");
        auto& owner = object.AddComponent<Owner>();
        owner.StartRoutine(owner.Tick());
        world.Frame(0.1F);
        // One tick came from inside StartRoutine and one from the frame.
        ASSERT_EQ(owner.log.size(), 2U);
        c.end(world, object);
        // Checked before any further frame: the routine is gone at once, even where the object
        // itself goes later.
        EXPECT_EQ(world.Routines().Count(), 0U);
        // After StopAllRoutines the object is still active, so one more frame runs; a routine left
        // alive would log a third tick.
        if (object.ActiveSelf() && !object.IsDestroyed() && object.ActiveInHierarchy())
            world.Frame(0.1F);
        EXPECT_EQ(owner.log.size(), 2U);
    }
}

TEST(ObjectRoutine, CannotStartOnAnInactiveObject)
{
    World world;
    GameObject& object = world.CreateObject("O");
    auto& owner = object.AddComponent<Owner>();
    object.SetActive(false);
    // Calling Tick only creates the coroutine. The start is refused with id 0 before its body
    // runs, so not even the first tick is logged.
    EXPECT_EQ(owner.StartRoutine(owner.Tick()), 0U);
    EXPECT_TRUE(owner.log.empty());
}

TEST(ObjectRoutine, ALambdaWithCapturesIsKeptAsLongAsItsRoutine)
{
    World world;
    auto& owner = world.CreateObject("O").AddComponent<Owner>();
    auto token = std::make_shared<int>(0);
    // Long enough not to sit inside the string object: a dead closure would be read.
    const std::string text(64, 'x');
    // A coroutine lambda reads its captures through the closure object, not from its own frame.
    // This closure is a temporary that ends with the statement, so the routine has to keep one
    // alive for the steps that follow.
    owner.StartRoutine([&owner, token, text]() -> Routine {
        co_await NextFrame();
        owner.log.push_back(text);
        co_await NextFrame();
    });
    // One count is the test's own token, the other the capture kept with the routine.
    EXPECT_EQ(token.use_count(), 2) << "the lambda lives on with its routine";
    world.Frame(0.1F);
    EXPECT_EQ(owner.log, (std::vector<std::string> { text }));
    // This frame resumes after the last wait, the body returns, and the kept captures are
    // released.
    world.Frame(0.1F);
    EXPECT_EQ(token.use_count(), 1) << "and goes with it";
}

TEST(ObjectRoutine, DestroyingAtOnceFromARoutineIsRefusedAndLogged)
{
    // Each routine destroys an object at once and then reads its component: freed memory,
    // were the destruction allowed.
    struct Reckless : Component {
        // Holds a routine started without StartRoutine; being a member, it would be destroyed
        // along with the component.
        std::unique_ptr<Task> task;
        int after = 0;
        Routine DestroyNow(GameObject& target, bool wait)
        {
            // With wait the destruction is tried in a step run by a frame, without it in the very
            // first step.
            if (wait)
                co_await NextFrame();
            GetWorld().DestroyImmediate(target);
            // Not reached when the call above is refused, so a count of 0 shows that the routine
            // stopped there.
            ++after;
        }
    };
    struct Case {
        const char* name;
        void (*start)(Reckless&);
    };
    const Case cases[] = {
        { "its own object, in a later step", [](Reckless& r) { r.StartRoutine(r.DestroyNow(r.Object(), true)); } },
        { "its own object, in the first step", [](Reckless& r) { r.StartRoutine(r.DestroyNow(r.Object(), false)); } },
        { "its parent", [](Reckless& r) { r.StartRoutine(r.DestroyNow(*r.Object().Parent(), true)); } },
        { "from a task the component owns",
            [](Reckless& r) { r.task = std::make_unique<Task>(r.DestroyNow(r.Object(), true)); } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CapturingLogSink log;
        World world;
        GameObject& object = world.CreateObject("P").AddChild("O");
        auto& reckless = object.AddComponent<Reckless>();
        c.start(reckless);
        // The first frame takes the waiting cases to their destruction; the second would show a
        // routine that went on after it.
        world.Frame(0.1F);
        world.Frame(0.1F);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "use Destroy instead"));
        // The same address under the same name: the object was neither removed nor replaced.
        EXPECT_EQ(world.Find("O"), &object);
        EXPECT_EQ(reckless.after, 0);
        EXPECT_EQ(world.Routines().Count(), 0U) << "the refused routine ends";
    }
}

TEST(ObjectRoutine, PerformActionRunsOnceAfterTheDelayWhileItsObjectLives)
{
    struct Case {
        const char* name;
        float delay;
        void (*meanwhile)(World&, GameObject&);
        // With frames of 0.25, a delay of 0.5 is due in frame 2, and a delay of 0 in frame 1.
        int frameRun; // 0: never
    };
    const Case cases[] = {
        { "no delay: the next frame, never inside the call", 0.0F, nullptr, 1 },
        { "after the delay of scaled time", 0.5F, nullptr, 2 },
        { "dropped when the object is hidden", 0.5F, [](World&, GameObject& o) { o.SetActive(false); }, 0 },
        { "dropped when the object is destroyed", 0.5F, [](World& w, GameObject& o) { w.Destroy(o); }, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World world;
        GameObject& object = world.CreateObject("O");
        auto& owner = object.AddComponent<Owner>();
        std::vector<std::int64_t> runs;
        {
            // The action holds copies; these go at once.
            const std::string tag(64, 'a');
            // The tag dies with this block, before any frame runs, so the action can only read the
            // copy it captured.
            owner.PerformAction([&world, &runs, tag] {
                EXPECT_EQ(tag.size(), 64U);
                runs.push_back(world.Timing().FrameCount());
            }, c.delay);
        }
        // Even without a delay, nothing has run by the time the call returns.
        EXPECT_TRUE(runs.empty());
        if (c.meanwhile)
            c.meanwhile(world, object);
        // Four frames make a full second, twice the longest delay, so a second run would show up
        // in the list.
        for (int i = 0; i < 4; ++i)
            world.Frame(0.25F);
        EXPECT_EQ(runs, c.frameRun == 0 ? std::vector<std::int64_t> {} : std::vector<std::int64_t> { c.frameRun });
    }
}
