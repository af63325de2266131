/*
 * Checks the delayed calls a component makes by name: when they run, how they are cancelled and
 * what ends them. Each test schedules into a fresh world and steps it by quarter seconds. The log
 * joins a call's name to the frame it ran in, so one comparison checks both order and timing.
 */
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

using namespace Engine;

namespace {

struct Notices : Component {
    std::vector<std::string> log;
    void Schedule(const std::string& name, float delay)
    {
        // The name is captured by copy, since the action runs after the caller's string may be
        // gone.
        Invoke(name, delay, [this, name] { log.push_back(name + "@" + std::to_string(GetWorld().Timing().FrameCount())); });
    }
};

void RunFrames(World& world, int frames)
{
    // A quarter is exact in binary, so four steps add up to exactly 1.0 and no rounding shifts a
    // call by a frame.
    for (int i = 0; i < frames; ++i)
        world.Frame(0.25F);
}

} // namespace

TEST(Invocation, RunsOnTheFirstFrameItIsDue)
{
    World world;
    auto& n = world.CreateObject("N").AddComponent<Notices>();
    n.Schedule("ShowAnimation", 1.0F);
    n.Schedule("Soon", 0.0F);
    EXPECT_TRUE(n.IsInvoking("ShowAnimation"));
    EXPECT_TRUE(n.IsInvoking());
    RunFrames(world, 5);
    EXPECT_EQ(n.log, (std::vector<std::string> { "Soon@1", "ShowAnimation@4" }));
    EXPECT_FALSE(n.IsInvoking("ShowAnimation"));
    EXPECT_FALSE(n.IsInvoking());
}

TEST(Invocation, CancelByNameLeavesTheOthers)
{
    World world;
    auto& n = world.CreateObject("N").AddComponent<Notices>();
    n.Schedule("ShowAnimation", 0.5F);
    n.Schedule("HideAnimation", 0.5F);
    n.CancelInvoke("ShowAnimation");
    EXPECT_FALSE(n.IsInvoking("ShowAnimation"));
    EXPECT_TRUE(n.IsInvoking("HideAnimation"));
    RunFrames(world, 3);
    EXPECT_EQ(n.log, (std::vector<std::string> { "HideAnimation@2" }));
    n.Schedule("A", 0.5F);
    n.CancelInvoke();
    RunFrames(world, 3);
    EXPECT_EQ(n.log.size(), 1U);
}

TEST(Invocation, ScheduledFromAnInvocationWaitsForALaterFrame)
{
    World world;
    auto& n = world.CreateObject("N").AddComponent<Notices>();
    n.Invoke("ShowAnimation", 0.0F, [&] {
        EXPECT_FALSE(n.IsInvoking("ShowAnimation")) << "a running invocation is no longer pending";
        // The zero delay does not run again within frame 1; the new call comes in frame 2.
        n.Schedule("ShowAnimation", 0.0F);
    });
    RunFrames(world, 1);
    EXPECT_TRUE(n.log.empty());
    RunFrames(world, 1);
    EXPECT_EQ(n.log, (std::vector<std::string> { "ShowAnimation@2" }));
}

TEST(Invocation, EndsWithItsObjectButNotWhenHidden)
{
    World world;
    GameObject& object = world.CreateObject("N");
    auto& n = object.AddComponent<Notices>();
    n.Schedule("WhileHidden", 0.25F);
    object.SetActive(false);
    RunFrames(world, 1);
    EXPECT_EQ(n.log, (std::vector<std::string> { "WhileHidden@1" }));
    n.Schedule("Never", 0.25F);
    world.Destroy(object);
    // The pending call is dropped by Destroy itself, before another frame runs.
    EXPECT_EQ(world.Invocations().Count(), 0U);
    RunFrames(world, 2);
}
