// The boards of one day as a phone makes them: the four daily levels of 2025-06-01 and a
// random level, each generated from its level data and dealt. Target: all five in under 1 ms.
// Then the largest layouts the layout tool makes, trimmed down to 4 tiles: the trimming must
// stay near-linear in the number of positions.

#include "base/Random.h"
#include "model/Arrangement.h"
#include "model/PerlinNoiseConfigurationGenerator.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <vector>

using namespace Korvanel::Games::Quillory::Model;

namespace {

struct LevelData {
    std::int32_t seed;
    std::int32_t tiles;
    std::int32_t width;
    std::int32_t height;
};

// A 1920x1080 surface: daily boards 7 x 4, the random board 11 x 6; seeds are the hours since
// 2015-11-15 plus the level's hour (6, 12, 18, 19), the random level's one of 0 to 22.
constexpr std::array<LevelData, 5> PhoneDay = { {
    { 83670, 64, 7, 4 },
    { 83676, 96, 7, 4 },
    { 83682, 144, 7, 4 },
    { 83683, 144, 7, 4 },
    { 11, 144, 11, 6 },
} };

void BM_GenerateAndDealOnePhoneDay(benchmark::State& state)
{
    const PerlinNoiseConfigurationGenerator generator;
    std::uint64_t dealSeed = 1;
    for (auto _ : state) {
        for (const LevelData& level : PhoneDay) {
            Arrangement board(generator.Configuration(level.seed, level.tiles, level.width, level.height),
                [seed = dealSeed++] { return Base::Random(seed); });
            board.Shuffle();
            benchmark::DoNotOptimize(board.Tiles().data());
        }
    }
}
BENCHMARK(BM_GenerateAndDealOnePhoneDay)->Unit(benchmark::kMicrosecond);

void BM_GenerateOnePhoneDay(benchmark::State& state)
{
    const PerlinNoiseConfigurationGenerator generator;
    for (auto _ : state) {
        for (const LevelData& level : PhoneDay) {
            Configuration layout = generator.Configuration(level.seed, level.tiles, level.width, level.height);
            benchmark::DoNotOptimize(layout.PositionList().data());
        }
    }
}
BENCHMARK(BM_GenerateOnePhoneDay)->Unit(benchmark::kMicrosecond);

// The largest board the tool accepts, 256 x 256 tiles (a 256 x 511 noise map).
void BM_GenerateLargestTrimmedTo4(benchmark::State& state)
{
    const PerlinNoiseConfigurationGenerator generator;
    for (auto _ : state) {
        Configuration layout = generator.Configuration(1, 4, 256, 256);
        benchmark::DoNotOptimize(layout.PositionList().data());
    }
}
BENCHMARK(BM_GenerateLargestTrimmedTo4)->Unit(benchmark::kMillisecond);

// A 256 x 511 map at full height: every cell makes seven layers, about 457,000 positions,
// nearly all trimmed away again.
void BM_MapOfOnesTrimmedTo4(benchmark::State& state)
{
    const PerlinNoiseConfigurationGenerator generator;
    const HeightMap ones(256, std::vector<float>(511, 1.0F));
    for (auto _ : state) {
        Configuration layout = generator.MakeConfiguration(ones, 4);
        benchmark::DoNotOptimize(layout.PositionList().data());
    }
}
BENCHMARK(BM_MapOfOnesTrimmedTo4)->Unit(benchmark::kMillisecond);

} // namespace
