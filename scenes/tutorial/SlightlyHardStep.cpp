/*
 * Plays the four-layer board of eighteen tiles and words its instructions, among them the hint
 * about undo. Each override calls StepBase first, so the tests below see a count that includes the
 * current match, and the closing alert follows a hidden banner.
 */
#include "scenes/tutorial/SlightlyHardStep.h"

#include "gameplay/notifications/UINotificationCenterAlertPresenter.h"
#include "scenes/tutorial/MappingFactory.h"

namespace Korvanel::Games::Quillory::UseCases::Tutorial::Impl {

SlightlyHardStep::SlightlyHardStep(Banner& bnc, Alert& anc, Gameplay::API::IGameplayUseCaseOutputPort& p)
    : StepBase(bnc, anc, MappingFactory::SlightlyHard(), GameplayWidth, GameplayHeight, p)
{
}

void SlightlyHardStep::Start()
{
    StepBase::Start();
    ShowBanner("Levels get harder!", "Try solving this slightly harder board.");
}

void SlightlyHardStep::HandleTilesMatched(const void* sender, const Base::EventArgs& e)
{
    StepBase::HandleTilesMatched(sender, e);
    // The count only grows: undoing a match does not lower it, so these thresholds can be met with
    // fewer pairs off the board.
    if (MatchesCount() == 2) {
        HideBanner();
        ShowBanner("Here is a hint!",
            "You can use the undo button in the bottom right corner to undo as many moves as you wish.");
    } else if (MatchesCount() == 4) {
        // Nothing replaces the hint; the rest of the board is played without a banner.
        HideBanner();
    }
}

void SlightlyHardStep::HandleGameplayCompleted(const void* sender, const Base::EventArgs& e)
{
    StepBase::HandleGameplayCompleted(sender, e);
    ANC.Show("Breathtaking!", "", 0.0F, 1.5F, std::nullopt, {}, CompleteWhenAlertHidden());
}

} // namespace Korvanel::Games::Quillory::UseCases::Tutorial::Impl
