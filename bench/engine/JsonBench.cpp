// Reading and writing JSON objects with many keys: both should grow about linearly with the
// number of keys (a settings document is small, but a damaged or hostile one need not be).

#include "engine/platform/Json.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

std::string ObjectText(long long keys)
{
    std::string text = "{";
    for (long long n = 0; n < keys; ++n)
        text += (n == 0 ? "\"k" : ",\"k") + std::to_string(n) + "\":" + std::to_string(n);
    return text + "}";
}

void BM_ReadObjectWithManyKeys(benchmark::State& state)
{
    const std::string text = ObjectText(state.range(0));
    for (auto _ : state) {
        auto value = Engine::Json::Deserialize(text);
        benchmark::DoNotOptimize(value);
    }
}
BENCHMARK(BM_ReadObjectWithManyKeys)->Arg(50000)->Arg(200000)->Unit(benchmark::kMillisecond);

void BM_WriteObjectWithManyKeys(benchmark::State& state)
{
    const auto value = Engine::Json::Deserialize(ObjectText(state.range(0)));
    for (auto _ : state) {
        auto text = Engine::Json::Serialize(*value);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_WriteObjectWithManyKeys)->Arg(50000)->Arg(200000)->Unit(benchmark::kMillisecond);

} // namespace
