/*
 * Plays the two-layer board of twelve tiles and words its instructions. Each override runs its
 * StepBase version first: that starts the game before the banner shows, counts the match before
 * the count is tested, and clears the banner before the closing alert, whose completion ends the
 * step.
 */
#include "scenes/tutorial/ExtraLayersStep.h"

#include "gameplay/notifications/UINotificationCenterAlertPresenter.h"
#include "scenes/tutorial/MappingFactory.h"

namespace Korvanel::Games::Quillory::UseCases::Tutorial::Impl {

ExtraLayersStep::ExtraLayersStep(Banner& bnc, Alert& anc, Gameplay::API::IGameplayUseCaseOutputPort& p)
    : StepBase(bnc, anc, MappingFactory::ExtraLayers(), GameplayWidth, GameplayHeight, p)
{
}

void ExtraLayersStep::Start()
{
    StepBase::Start();
    ShowBanner("Let's add more layers!", "You can match any tile that is free on one side and on top.");
}

void ExtraLayersStep::HandleTilesMatched(const void* sender, const Base::EventArgs& e)
{
    StepBase::HandleTilesMatched(sender, e);
    // Equality, not "at least", so the banner is swapped once, at the second match.
    if (MatchesCount() == 2) {
        HideBanner();
        ShowBanner("You got it!", "Continue removing identical tiles to win.");
    }
}

void ExtraLayersStep::HandleGameplayCompleted(const void* sender, const Base::EventArgs& e)
{
    StepBase::HandleGameplayCompleted(sender, e);
    ANC.Show("Oh Yeah!", "All tiles matched again.", 0.0F, 1.5F, std::nullopt, {}, CompleteWhenAlertHidden());
}

} // namespace Korvanel::Games::Quillory::UseCases::Tutorial::Impl
