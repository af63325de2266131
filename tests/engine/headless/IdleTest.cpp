// What a window backend asks before it sleeps: does the next frame have work of its own,
// and how long until the earliest timed wait is over?

#include "engine/core/GameObject.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/tasks/NextFrame.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/WaitForSeconds.h"
#include "engine/ui/Animator.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Engine;

namespace {

Routine Wait(float seconds)
{
    co_await WaitForSeconds(seconds);
}

// Never ends by itself, so there is always another frame it waits for.
Routine EveryFrame()
{
    while (true)
        co_await NextFrame();
}

// Adds no behaviour of its own. It serves as a component that still has to start, and as an owner
// for routines and invocations.
class Starter : public Component {
};

TEST(IdleTest, AQuietWorldNeedsNoFrameAndWaitsForNothing)
{
    HeadlessRunner runner;
    runner.GetWorld().CreateObject("Thing");
    runner.RunFrames(2);
    EXPECT_FALSE(runner.GetWorld().NeedsNextFrame());
    // Infinity means that no timed wait is pending, so a loop could sleep until something else
    // happens.
    EXPECT_TRUE(std::isinf(runner.GetWorld().SecondsUntilNextWait()));
}

TEST(IdleTest, AComponentThatHasNotStartedNeedsTheNextFrame)
{
    HeadlessRunner runner;
    runner.RunFrames(1);
    // Added after the first frame, so its start is still outstanding and the world asks for one
    // more frame to do it.
    runner.GetWorld().CreateObject("Late").AddComponent<Starter>();
    EXPECT_TRUE(runner.GetWorld().NeedsNextFrame());
    runner.RunFrames(1);
    EXPECT_FALSE(runner.GetWorld().NeedsNextFrame());
}

// Compares three kinds of state: one of zero length, one that ends after half a second, and one
// that loops. Only a running or looping animation should keep the world asking for frames.
TEST(IdleTest, AnimationsNeedFramesUntilTheyEndAndLoopsForever)
{
    HeadlessRunner runner;
    auto& animator = runner.GetWorld().CreateObject("Panel").AddComponent<Animator>();
    animator.AddState("Still").AddTween(Tween::Scale(Vector2::One(), Vector2::One(), 0.0F));
    animator.AddState("Grow").AddTween(Tween::Scale(Vector2::One(), { 2.0F, 2.0F }, 0.5F));
    animator.AddState("Pulse", true).AddTween(Tween::Scale(Vector2::One(), { 1.1F, 1.1F }, 0.5F));
    animator.AddTransition("", "Grow", "Grow");
    animator.AddTransition("", "Pulse", "Pulse");
    runner.RunFrames(2);
    EXPECT_FALSE(runner.GetWorld().NeedsNextFrame());
    animator.SetTrigger("Grow");
    runner.RunFrames(1);
    EXPECT_TRUE(runner.GetWorld().NeedsNextFrame());
    // Slightly longer than the 0.5-second tween, so the state is certain to have ended.
    runner.RunFor(0.6F);
    EXPECT_FALSE(runner.GetWorld().NeedsNextFrame()) << "a finished state holds still";
    animator.SetTrigger("Pulse");
    // Long enough for several rounds of the half-second loop, which must still be asking for
    // frames.
    runner.RunFor(2.0F);
    EXPECT_TRUE(runner.GetWorld().NeedsNextFrame());
}

TEST(IdleTest, RoutinesAndInvocationsTellWhenTheyAreDue)
{
    HeadlessRunner runner;
    World& world = runner.GetWorld();
    auto& owner = world.CreateObject("Owner").AddComponent<Starter>();
    runner.RunFrames(1);
    owner.StartRoutine(Wait(2.0F));
    owner.Invoke("Soon", 0.5F, [] { });
    // Timed waits don't count as work for the next frame; they are reported by
    // SecondsUntilNextWait. The earlier of the two counts, so the answer is 0.5 and not 2.0.
    EXPECT_FALSE(world.NeedsNextFrame());
    EXPECT_NEAR(world.SecondsUntilNextWait(), 0.5, 1e-6);
    runner.RunFor(0.5F);
    // The invocation has run by now, which leaves the routine with 2.0 - 0.5 = 1.5 seconds.
    EXPECT_NEAR(world.SecondsUntilNextWait(), 1.5, 1e-3);
    // Real seconds: at half speed the same wait takes twice as long.
    world.Timing().SetTimeScale(0.5F);
    // 1.5 seconds of game time at half speed are 1.5 / 0.5 = 3.0 real seconds.
    EXPECT_NEAR(world.SecondsUntilNextWait(), 3.0, 2e-3);
    world.Timing().SetTimeScale(0.0F);
    // With game time stopped the wait would never be over, which is again reported as infinity.
    EXPECT_TRUE(std::isinf(world.SecondsUntilNextWait()));
}

TEST(IdleTest, AFrameByFrameRoutineNeedsFramesAndAPausedTaskDoesNot)
{
    HeadlessRunner runner;
    World& world = runner.GetWorld();
    runner.RunFrames(1);
    Task task(EveryFrame());
    // A task that waits frame by frame has no due time, so it shows up as work for the next frame
    // instead.
    EXPECT_TRUE(world.NeedsNextFrame());
    runner.RunFrames(2);
    EXPECT_TRUE(world.NeedsNextFrame());
    task.Pause();
    // Pausing takes effect without a frame in between, and the paused task no longer keeps the
    // loop awake.
    EXPECT_FALSE(world.NeedsNextFrame());
}

} // namespace
