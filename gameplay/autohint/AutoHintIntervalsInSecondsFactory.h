#pragma once

#include <cstdint>
#include <span>

namespace Korvanel::Games::Quillory::UseCases::AutoHint::Impl {

// The idle intervals between automatic hints, used in order (the last one repeats).
class AutoHintIntervalsInSecondsFactory {
public:
    // The tutorial's quickening table (5, 10, 15, 20) for false, the regular one (20) for
    // true. Both live for the whole process; every call hands out the same array.
    [[nodiscard]] static std::span<const std::int32_t> MakeAutoHintIntervalsInSeconds(bool tutorialCompleted);
};

} // namespace Korvanel::Games::Quillory::UseCases::AutoHint::Impl
