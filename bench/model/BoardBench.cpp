// The board questions asked after every move, and the deal, on a 144-tile board.

#include "model/Arrangement.h"
#include "support/BoardFixtures.h"

#include <benchmark/benchmark.h>

using namespace Korvanel::Games::Quillory::Model;
using Quillory::Testing::Pyramid144;

namespace {

// The seed is fixed, so IsBlocked and Hint are both timed on a board dealt from the same seed.
Arrangement Dealt()
{
    Arrangement board(Pyramid144(), [] { return Base::Random(2026); });
    board.Shuffle();
    return board;
}

void IsAvailableEveryTile(benchmark::State& state)
{
    const Configuration layout = Pyramid144();
    for (auto _ : state) {
        int free = 0;
        for (const Position& p : layout.PositionList())
            free += layout.IsAvailable(p) ? 1 : 0;
        // The count has no other use; without this the optimizer could drop the loop that makes
        // it.
        benchmark::DoNotOptimize(free);
    }
}
BENCHMARK(IsAvailableEveryTile);

void IsBlocked(benchmark::State& state)
{
    // Dealt before the loop, so the deal stays out of the measured time.
    const Arrangement board = Dealt();
    for (auto _ : state)
        benchmark::DoNotOptimize(board.IsBlocked());
}
BENCHMARK(IsBlocked);

void Hint(benchmark::State& state)
{
    const Arrangement board = Dealt();
    for (auto _ : state)
        benchmark::DoNotOptimize(board.Hint());
}
BENCHMARK(Hint);

void Shuffle(benchmark::State& state)
{
    const Configuration layout = Pyramid144();
    std::uint64_t seed = 0;
    for (auto _ : state) {
        // The capture is set once per board: the first gets seed 1, the second seed 2, so the
        // iterations don't repeat one deal. Building the board is timed along with its shuffle.
        Arrangement board(layout, [s = ++seed] { return Base::Random(s); });
        board.Shuffle();
        benchmark::DoNotOptimize(board.Tiles().data());
    }
}
BENCHMARK(Shuffle)->Unit(benchmark::kMicrosecond);

} // namespace
