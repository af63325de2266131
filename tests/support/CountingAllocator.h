#pragma once

#include <cstddef>

namespace Support {

// Counts heap allocations made through the global operator new, in a program that links
// CountingAllocator.cpp (it replaces the global allocation functions).
class CountingAllocator {
public:
    static std::size_t Count();
};

} // namespace Support
