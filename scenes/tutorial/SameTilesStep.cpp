/*
 * Plays the single row of six tiles and words its instructions. The StepBase version runs first in
 * each override, so the game is running, the match counted or the old banner gone before this step
 * adds its own text. The alert's completion, not the cleared board itself, ends the step.
 */
#include "scenes/tutorial/SameTilesStep.h"

#include "gameplay/notifications/UINotificationCenterAlertPresenter.h"
#include "scenes/tutorial/MappingFactory.h"

namespace Korvanel::Games::Quillory::UseCases::Tutorial::Impl {

SameTilesStep::SameTilesStep(Banner& bnc, Alert& anc, Gameplay::API::IGameplayUseCaseOutputPort& p)
    : StepBase(bnc, anc, MappingFactory::SameTiles(), GameplayWidth, GameplayHeight, p)
{
}

void SameTilesStep::Start()
{
    StepBase::Start();
    ShowBanner("Let's Play Quillory!", "Tap on two identical tiles to remove them.", 0.5F);
}

void SameTilesStep::HandleTilesMatched(const void* sender, const Base::EventArgs& e)
{
    StepBase::HandleTilesMatched(sender, e);
    // The first match swaps the opening banner; later matches leave the new one up until the board
    // is cleared.
    if (MatchesCount() == 1) {
        HideBanner();
        ShowBanner("See, that was easy!", "Continue matching every tile to clear the board.");
    }
}

void SameTilesStep::HandleGameplayCompleted(const void* sender, const Base::EventArgs& e)
{
    StepBase::HandleGameplayCompleted(sender, e);
    ANC.Show("Awesome!", "All tiles matched.", 0.0F, 1.5F, std::nullopt, {}, CompleteWhenAlertHidden());
}

} // namespace Korvanel::Games::Quillory::UseCases::Tutorial::Impl
