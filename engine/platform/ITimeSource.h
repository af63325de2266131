#pragma once

#include "base/DateTime.h"

namespace Engine {

// Where the clock reads the current UTC time from. The system's is the default; tests put
// in a fixed or advancing one.
class ITimeSource {
public:
    virtual ~ITimeSource() = default;
    [[nodiscard]] virtual Base::DateTime UtcNow() = 0;
};

} // namespace Engine
