/*
 * Steps a 64-bit state by multiply-and-add and scrambles the old state into 32 output bits. The
 * ranged draws are built on that step, so they share one sequence and the order of calls decides
 * the numbers. A ranged draw may take several steps, because it rejects values that would skew the
 * result.
 */
#include "base/Random.h"

#include <random>

namespace Base {

namespace {
constexpr std::uint64_t Multiplier = 6364136223846793005ULL;
}

// The low bit is forced on because the generator reaches its full period only with an odd
// increment.
Random::Random(std::uint64_t seed, std::uint64_t stream)
    : increment((stream << 1U) | 1U)
{
    NextUInt32();
    state += seed;
    NextUInt32();
}

Random Random::Unpredictable()
{
    std::random_device device;
    const auto word = [&] { return (std::uint64_t { device() } << 32U) | device(); };
    const std::uint64_t seed = word();
    return Random(seed, word());
}

std::uint32_t Random::NextUInt32()
{
    const std::uint64_t old = state;
    state = old * Multiplier + increment;
    const auto xorShifted = static_cast<std::uint32_t>(((old >> 18U) ^ old) >> 27U);
    const auto rotation = static_cast<std::uint32_t>(old >> 59U);
    return (xorShifted >> rotation) | (xorShifted << ((32U - rotation) & 31U));
}

std::uint32_t Random::NextUInt32(std::uint32_t bound)
{
    if (bound == 0)
        return 0;
    // 2^32 mod bound: values below it would make the low results more likely.
    const std::uint32_t threshold = (0U - bound) % bound;
    // For bound 6 the threshold is 4, which leaves 4294967292 accepted values, an exact multiple
    // of 6.
    for (;;) {
        const std::uint32_t r = NextUInt32();
        if (r >= threshold)
            return r % bound;
    }
}

std::int32_t Random::Next(std::int32_t minInclusive, std::int32_t maxExclusive)
{
    if (maxExclusive <= minInclusive)
        return minInclusive;
    // The subtraction is done in 64 bits because the span can exceed the signed 32-bit range.
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    return static_cast<std::int32_t>(static_cast<std::int64_t>(minInclusive) + NextUInt32(span));
}

std::int32_t Random::Next()
{
    return static_cast<std::int32_t>(NextUInt32(0x7fffffffU));
}

} // namespace Base
