#pragma once

#include <cstdint>

namespace Base {

// A seeded pseudo-random generator whose every draw is defined bit for bit, so that a seed
// gives the same numbers on every compiler, standard library and CPU.
//
// The engine is PCG32 (PCG-XSH-RR with 64-bit state and 32-bit output, M. E. O'Neill,
// "PCG: A Family of Simple Fast Space-Efficient Statistically Good Algorithms for Random
// Number Generation", 2014), seeded as the reference pcg32_srandom_r does. Ranges are drawn
// by rejection, never by a standard distribution (their algorithms differ between
// standard libraries).
class Random {
public:
    explicit Random(std::uint64_t seed, std::uint64_t stream = DefaultStream);

    // A generator seeded from the system's entropy source, for draws that must differ
    // between runs (deals, hints).
    static Random Unpredictable();

    // The next 32 raw bits.
    std::uint32_t NextUInt32();

    // Uniform in [0, bound); 0 when bound is 0. Rejection sampling on the top of the
    // 32-bit range (the reference pcg32_boundedrand_r).
    std::uint32_t NextUInt32(std::uint32_t bound);

    // Uniform in [minInclusive, maxExclusive); minInclusive when the range is empty.
    std::int32_t Next(std::int32_t minInclusive, std::int32_t maxExclusive);

    // Uniform non-negative 31-bit integer, in [0, 2^31 - 1).
    std::int32_t Next();

    static constexpr std::uint64_t DefaultStream = 0xda3e39cb94b95bdbULL;

private:
    std::uint64_t state = 0;
    std::uint64_t increment = 0;
};

} // namespace Base
