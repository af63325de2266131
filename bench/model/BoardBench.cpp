// The board questions asked after every move, and the deal, on a 144-tile board.

#include "model/Arrangement.h"

#include <benchmark/benchmark.h>

using namespace Korvanel::Games::Quillory::Model;

namespace {

// 12 x 8 on the ground, 8 x 4 on it, 4 x 4 on top: 144 positions.
Configuration Pyramid144()
{
    Configuration layout;
    for (int j = 0; j < 16; j += 2)
        for (int i = 0; i < 24; i += 2)
            layout.Add(Position(i, j, 0));
    for (int j = 4; j < 12; j += 2)
        for (int i = 4; i < 20; i += 2)
            layout.Add(Position(i, j, 1));
    for (int j = 4; j < 12; j += 2)
        for (int i = 8; i < 16; i += 2)
            layout.Add(Position(i, j, 2));
    return layout;
}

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
        benchmark::DoNotOptimize(free);
    }
}
BENCHMARK(IsAvailableEveryTile);

void IsBlocked(benchmark::State& state)
{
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
        Arrangement board(layout, [s = ++seed] { return Base::Random(s); });
        board.Shuffle();
        benchmark::DoNotOptimize(board.Tiles().data());
    }
}
BENCHMARK(Shuffle)->Unit(benchmark::kMicrosecond);

} // namespace
