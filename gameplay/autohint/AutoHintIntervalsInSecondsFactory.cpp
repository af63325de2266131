/*
 * Picks the table of hint intervals by tutorial state and returns a view of it, without copying.
 */
#include "gameplay/autohint/AutoHintIntervalsInSecondsFactory.h"

#include <array>

namespace Korvanel::Games::Quillory::UseCases::AutoHint::Impl {

namespace {

constexpr std::array<std::int32_t, 4> TutorialIntervals { 5, 10, 15, 20 };
// One entry is the fewest possible, as AutoHintUseCase throws on an empty span.
constexpr std::array<std::int32_t, 1> RegularIntervals { 20 };

} // namespace

std::span<const std::int32_t> AutoHintIntervalsInSecondsFactory::MakeAutoHintIntervalsInSeconds(bool tutorialCompleted)
{
    if (tutorialCompleted)
        return RegularIntervals;
    return TutorialIntervals;
}

} // namespace Korvanel::Games::Quillory::UseCases::AutoHint::Impl
