#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tasks/NextFrame.h"
#include "engine/tasks/WaitForSeconds.h"

#include <gtest/gtest.h>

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
        ASSERT_EQ(owner.log.size(), 2U);
        c.end(world, object);
        EXPECT_EQ(world.Routines().Count(), 0U);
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
    EXPECT_EQ(owner.StartRoutine(owner.Tick()), 0U);
    EXPECT_TRUE(owner.log.empty());
}
