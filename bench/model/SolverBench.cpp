// The solver on 144-tile levels: the verdict for freshly dealt boards (target: within
// 50 ms), and for positions reached by random play from such deals (target: 95 % answered
// within 200 ms). The distributions run once over 1,000 seeded boards each and report
// their median, 95th and 99th percentile and the share left unknown at 200 ms (and the
// share proved dead) as counters.

#include "base/Random.h"
#include "model/Arrangement.h"
#include "model/PerlinNoiseConfigurationGenerator.h"
#include "model/Solver.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <limits>
#include <map>
#include <vector>

using namespace Korvanel::Games::Quillory::Model;

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto AnswerLimit = std::chrono::milliseconds(200);
constexpr std::uint64_t Unlimited = std::numeric_limits<std::uint64_t>::max();
constexpr int Boards = 1000;

struct LevelData {
    std::int32_t seed;
    std::int32_t width;
    std::int32_t height;
};

// Levels of 144 tiles as the game asks for them: the third and fourth daily levels (hours
// 18 and 19 of a day) on a phone's random-level size (11 x 6) and a tablet's (9 x 7),
// over consecutive days, keeping those whose layout reaches the full 144 tiles.
const std::vector<Configuration>& Layouts()
{
    static const std::vector<Configuration> layouts = [] {
        const PerlinNoiseConfigurationGenerator generator;
        std::vector<Configuration> found;
        for (std::int32_t day = 0; found.size() < 100; ++day) {
            for (const std::int32_t hour : { 18, 19 }) {
                for (const auto& [width, height] : { std::pair { 11, 6 }, std::pair { 9, 7 } }) {
                    Configuration layout = generator.Configuration(83664 + 24 * day + hour, 144, width, height);
                    if (layout.Size() == 144)
                        found.push_back(std::move(layout));
                }
            }
        }
        return found;
    }();
    return layouts;
}

Arrangement Deal(int n)
{
    const auto& layouts = Layouts();
    Arrangement board(layouts[static_cast<std::size_t>(n) % layouts.size()],
        [n] { return Base::Random(static_cast<std::uint64_t>(n)); });
    board.Shuffle();
    return board;
}

std::vector<MatchPtr> FreePairs(const Arrangement& board)
{
    std::map<std::pair<std::int32_t, std::int32_t>, std::vector<Position>> byFace;
    for (const Position& p : board.CurrentConfiguration().AvailablePositions()) {
        const Type& face = (*board.Mapping().find(p))->Type();
        byFace[{ face.GroupId(), face.SubtileId() }].push_back(p);
    }
    std::vector<MatchPtr> pairs;
    for (const auto& [face, places] : byFace) {
        for (std::size_t x = 0; x < places.size(); ++x) {
            for (std::size_t y = x + 1; y < places.size(); ++y)
                pairs.push_back(std::make_shared<Match>(places[x], places[y], (*board.Mapping().find(places[x]))->Type()));
        }
    }
    return pairs;
}

// A deal played at random for a while: each move takes one of the free pairs, all equally
// likely; the position is one of those the play passed through that still has a free pair,
// all equally likely.
Arrangement PlayedAtRandom(int n)
{
    Base::Random random(static_cast<std::uint64_t>(n), 77);
    Arrangement board = Deal(n);
    std::vector<MatchPtr> played;
    for (;;) {
        const std::vector<MatchPtr> pairs = FreePairs(board);
        if (pairs.empty())
            break;
        const MatchPtr pick = pairs[random.NextUInt32(static_cast<std::uint32_t>(pairs.size()))];
        board.Match(pick);
        played.push_back(pick);
    }
    // Positions after 1 .. played.size() - 1 moves still had a pair to take; the last
    // one is empty or blocked.
    const auto moves = played.size() < 2 ? played.size() : 1 + random.NextUInt32(static_cast<std::uint32_t>(played.size() - 1));
    Arrangement position = Deal(n);
    for (std::size_t m = 0; m < moves; ++m)
        position.Match(played[m]);
    return position;
}

double Percentile(std::vector<double> values, double share)
{
    std::sort(values.begin(), values.end());
    const auto at = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1) + 0.5);
    return values[at];
}

// Solves every board once, timing each from the solver's construction to its verdict.
void Distribution(benchmark::State& state, Arrangement (*make)(int))
{
    std::vector<Arrangement> boards;
    boards.reserve(Boards);
    for (int n = 0; n < Boards; ++n)
        boards.push_back(make(n));
    for (auto _ : state) {
        std::vector<double> milliseconds;
        int unknown = 0;
        int dead = 0;
        std::uint64_t nodes = 0;
        for (const Arrangement& board : boards) {
            const auto start = Clock::now();
            Solver solver(board);
            const SolverVerdict verdict = solver.StepFor(Unlimited, AnswerLimit);
            milliseconds.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
            unknown += verdict == SolverVerdict::Unknown ? 1 : 0;
            dead += verdict == SolverVerdict::CannotBeCleared ? 1 : 0;
            nodes += solver.Nodes();
        }
        state.counters["median_ms"] = Percentile(milliseconds, 0.5);
        state.counters["p95_ms"] = Percentile(milliseconds, 0.95);
        state.counters["p99_ms"] = Percentile(milliseconds, 0.99);
        state.counters["max_ms"] = Percentile(milliseconds, 1.0);
        state.counters["unknown_percent"] = 100.0 * unknown / Boards;
        state.counters["dead_percent"] = 100.0 * dead / Boards;
        state.counters["mean_nodes"] = static_cast<double>(nodes) / Boards;
    }
}

void BM_FreshDealDistribution(benchmark::State& state) { Distribution(state, Deal); }
BENCHMARK(BM_FreshDealDistribution)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_RandomPlayDistribution(benchmark::State& state) { Distribution(state, PlayedAtRandom); }
BENCHMARK(BM_RandomPlayDistribution)->Iterations(1)->Unit(benchmark::kMillisecond);

// Making a solver for a board: copying what it needs and working out its blocking.
void BM_MakeSolver(benchmark::State& state)
{
    const Arrangement board = Deal(0);
    for (auto _ : state) {
        Solver solver(board);
        benchmark::DoNotOptimize(solver.Nodes());
    }
}
BENCHMARK(BM_MakeSolver)->Unit(benchmark::kMicrosecond);

// One fresh deal after another, the verdict of each.
void BM_FreshDealVerdict(benchmark::State& state)
{
    std::vector<Arrangement> boards;
    for (int n = 0; n < 100; ++n)
        boards.push_back(Deal(n));
    std::size_t n = 0;
    for (auto _ : state) {
        Solver solver(boards[n++ % boards.size()]);
        benchmark::DoNotOptimize(solver.StepFor(Unlimited, AnswerLimit));
    }
}
BENCHMARK(BM_FreshDealVerdict)->Unit(benchmark::kMillisecond);

} // namespace
