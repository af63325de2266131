/*
 * Counts completed rounds in the preferences and decides from that count and the stored times
 * whether the rating prompt may come up.
 */
#include "examples/framework-tour/TourRatingUseCase.h"

#include "common/utils/PreferencesHelper.h"

namespace Korvanel::Examples::FrameworkTour {

using Common::Utils::PreferencesHelper;

void TourRatingUseCase::CountCompletedRound()
{
    PreferencesHelper::SetInt(RoundsCompletedKey, PreferencesHelper::GetInt(RoundsCompletedKey) + 1);
}

std::int32_t TourRatingUseCase::CompletedGames() const
{
    return PreferencesHelper::GetInt(RoundsCompletedKey);
}

void TourRatingUseCase::UpdateState()
{
    const std::int32_t games = CompletedGames();
    const Base::DateTime now = Now();
    const auto shown = LastShownTime();
    const auto contacted = LastContactedTime();
    // With the prompt last shown at 3 games, 12 games fail the first test (9 is below 10) and 13
    // pass it, if three days have gone by too.
    const bool dueAgain = !shown
        || (games - LastShownCompletedGames() >= RoundsBetween && now - *shown >= Base::TimeSpan::FromDays(3));
    SetWillExecute(games >= FirstRound && !LastRatedTime() && dueAgain
        && (!contacted || now - *contacted >= Base::TimeSpan::FromDays(30)));
}

} // namespace Korvanel::Examples::FrameworkTour
