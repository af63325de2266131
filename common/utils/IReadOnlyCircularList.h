#pragma once

namespace Korvanel::Common::Utils {

// Values that repeat in a cycle: read the current one, then step to the next.
class IReadOnlyCircularList {
public:
    virtual ~IReadOnlyCircularList() = default;
    [[nodiscard]] virtual int GetCurrentValue() const = 0;
    virtual void SetNextValue() = 0;
};

} // namespace Korvanel::Common::Utils
