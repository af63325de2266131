// A frame of a full screen where nothing changes: 300 live UI objects (tile pictures with
// images, buttons and idle animation controllers, and labels) on the headless backend.
// Reports the heap allocations per frame beside the time; both should stay flat.

#include "engine/headless/HeadlessRunner.h"
#include "support/BusyScreen.h"
#include "support/CountingAllocator.h"

#include <benchmark/benchmark.h>

namespace {

void IdleFrame(benchmark::State& state)
{
    Engine::HeadlessRunner runner;
    Support::BuildBusyScreen(runner.GetWorld(), static_cast<int>(state.range(0)));
    runner.RunFrames(3);
    const std::size_t before = Support::CountingAllocator::Count();
    for (auto _ : state)
        runner.RunFrames(1);
    const std::size_t allocations = Support::CountingAllocator::Count() - before;
    state.counters["allocations_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
    state.counters["components"] = static_cast<double>(runner.GetWorld().ComponentCount());
}

} // namespace

BENCHMARK(IdleFrame)->Arg(300)->Unit(benchmark::kMicrosecond);
