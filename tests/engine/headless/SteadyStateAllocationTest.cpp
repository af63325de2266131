#include "engine/headless/HeadlessRunner.h"
#include "support/BusyScreen.h"
#include "support/CountingAllocator.h"

#include <gtest/gtest.h>

#include <string>

using Support::CountingAllocator;

// A frame of a screen where nothing changes must not touch the heap.
TEST(SteadyState, FramesOfAnIdleScreenAllocateNothing)
{
    Engine::HeadlessRunner runner;
    Support::BuildBusyScreen(runner.GetWorld());
    runner.RunFrames(3); // starts, first frame work
    const std::size_t before = CountingAllocator::Count();
    runner.RunFrames(100);
    EXPECT_EQ(CountingAllocator::Count() - before, 0U);
}

// The counter itself must see allocations, or the test above proves nothing.
TEST(SteadyState, TheCounterCounts)
{
    const std::size_t before = CountingAllocator::Count();
    const std::string text(1000, 'x');
    EXPECT_EQ(text.size(), 1000U);
    EXPECT_GT(CountingAllocator::Count(), before);
}
