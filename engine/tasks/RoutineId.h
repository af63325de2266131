#pragma once

#include <cstdint>

namespace Engine {

// Names one running routine; 0 names none.
using RoutineId = std::uint64_t;

} // namespace Engine
