/*
 * Runs one tutorial board by joining the regular game with automatic hints and passing the game's
 * events to virtual handlers that the steps extend. Callbacks given to the banner and alert
 * presenters can run after the step is gone, so they hold a weak pointer to lifetime and check it
 * before touching the step.
 */
#include "scenes/tutorial/StepBase.h"

#include "gameplay/autohint/AutoHintIntervalsInSecondsFactory.h"
#include "gameplay/notifications/UINotificationCenterAlertPresenter.h"
#include "gameplay/notifications/UINotificationCenterBannerPresenter.h"

namespace Korvanel::Games::Quillory::UseCases::Tutorial::Impl {

using AutoHint::Impl::AutoHintIntervalsInSecondsFactory;

StepBase::StepBase(Banner& bnc, Alert& anc, Model::TileMapping m, int gameplayWidth, int gameplayHeight,
    Gameplay::API::IGameplayUseCaseOutputPort& p)
    : BNC(bnc)
    , ANC(anc)
    , gameplayUseCase(std::make_unique<Gameplay::Impl::GameplayUseCase>(
          Model::Arrangement(std::move(m)), gameplayWidth, gameplayHeight, p))
    , lifetime(std::make_shared<StepBase*>(this))
{
    // Made in the body because it takes a pointer obtained from the finished gameplayUseCase. That
    // member is declared first and so is destroyed after the hints that use it.
    autoHintUseCase = std::make_unique<AutoHint::Impl::AutoHintUseCase>(
        AutoHintIntervalsInSecondsFactory::MakeAutoHintIntervalsInSeconds(false), &gameplayUseCase->Tanzor(),
        nullptr);
}

StepBase::~StepBase() = default;

void StepBase::RegisterForEvents()
{
    autoHintUseCase->RegisterForEvents();
    gameplayUseCase->RegisterForEvents();
    gameplayUseCase->Completed() += Base::Bind<&StepBase::HandleGameplayCompleted>(this);
    gameplayUseCase->Matched() += Base::Bind<&StepBase::HandleTilesMatched>(this);
}

// Undoes RegisterForEvents in reverse order.
void StepBase::UnregisterForEvents()
{
    gameplayUseCase->Matched() -= Base::Bind<&StepBase::HandleTilesMatched>(this);
    gameplayUseCase->Completed() -= Base::Bind<&StepBase::HandleGameplayCompleted>(this);
    gameplayUseCase->UnregisterForEvents();
    autoHintUseCase->UnregisterForEvents();
}

void StepBase::Start()
{
    gameplayUseCase->Start(false);
    autoHintUseCase->Start();
}

void StepBase::HandleGameplayCompleted(const void*, const Base::EventArgs&)
{
    HideBanner();
    autoHintUseCase->Stop();
}

void StepBase::HandleTilesMatched(const void*, const Base::EventArgs&)
{
    ++matchesCount;
}

// Locking fails once the step is destroyed, and the callback then does nothing. As lifetime is the
// last member, it goes first, before the event and the use cases.
std::function<void()> StepBase::CompleteWhenAlertHidden()
{
    return [alive = std::weak_ptr<StepBase*>(lifetime)] {
        if (const auto step = alive.lock())
            (*step)->OnCompleted();
    };
}

void StepBase::ShowBanner(std::string title, std::string message, float delayInSeconds)
{
    const int hidesSoFar = bannerHides;
    // The callback compares the number of hides at queueing with the current one. Queued at 0 and
    // followed by one HideBanner, it finds 1 and hides the banner again. It keeps its own pointer
    // to the banner, since it must also hide it when the step is gone.
    BNC.Show(std::move(title), std::move(message), delayInSeconds, 0.0F, std::nullopt,
        [alive = std::weak_ptr<StepBase*>(lifetime), banner = &BNC, hidesSoFar] {
            const auto step = alive.lock();
            if (!step || (*step)->bannerHides != hidesSoFar)
                banner->Hide();
        });
}

void StepBase::HideBanner()
{
    // Counted before Hide, so a banner that comes in during that call is already out of date.
    ++bannerHides;
    BNC.Hide();
}

} // namespace Korvanel::Games::Quillory::UseCases::Tutorial::Impl
