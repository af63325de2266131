#pragma once

#include "base/Event.h"
#include "gameplay/autohint/AutoHintUseCase.h"
#include "gameplay/gameplay/GameplayUseCase.h"
#include "gameplay/gameplay/IGameplayUseCaseOutputPort.h"
#include "model/Arrangement.h"
#include "scenes/tutorial/IStep.h"

#include <functional>
#include <memory>
#include <string>

namespace Korvanel::Games::Quillory::UseCases::NotificationCenter::Impl {
class UINotificationCenterAlertPresenter;
class UINotificationCenterBannerPresenter;
} // namespace Korvanel::Games::Quillory::UseCases::NotificationCenter::Impl

namespace Korvanel::Games::Quillory::UseCases::Tutorial::Impl {

// One tutorial board: a fixed board played by the regular game with automatic hints on
// the tutorial's quick intervals, instructions in the banner as the matches go, and a short
// alert when the board is cleared. The step is over once that alert has gone.
class StepBase : public API::IStep {
public:
    using Banner = NotificationCenter::Impl::UINotificationCenterBannerPresenter;
    using Alert = NotificationCenter::Impl::UINotificationCenterAlertPresenter;

    ~StepBase() override;
    StepBase(const StepBase&) = delete;
    StepBase& operator=(const StepBase&) = delete;

    Base::Event<Base::EventArgs>& Completed() override { return completed; }
    void RegisterForEvents() override;
    void UnregisterForEvents() override;
    // Draws the board within its limits (not zoomed) and starts the hints; the steps then
    // show their opening banner.
    void Start() override;

    [[nodiscard]] int MatchesCount() const { return matchesCount; }
    [[nodiscard]] Gameplay::API::IGameplayUseCaseInputPort& GameplayUseCase() { return *gameplayUseCase; }

protected:
    // The presenters live longer than the step (they belong to the platform scene and the
    // screen); none is owned.
    StepBase(Banner& bnc, Alert& anc, Model::TileMapping m, int gameplayWidth, int gameplayHeight,
        Gameplay::API::IGameplayUseCaseOutputPort& p);

    // Hides the banner and stops the hints; the steps then show their alert with
    // CompleteWhenAlertHidden as its completion.
    virtual void HandleGameplayCompleted(const void* sender, const Base::EventArgs& e);
    // Counts the match; the steps then compare the new count with their thresholds.
    virtual void HandleTilesMatched(const void* sender, const Base::EventArgs& e);

    // Raises Completed when run, unless the step is gone by then: the alert belongs to the
    // platform scene and may outlive the screen that made the step.
    [[nodiscard]] std::function<void()> CompleteWhenAlertHidden();

    // Instructions that stay until the step hides them (no delay after the start).
    void ShowBanner(std::string title, std::string message, float delayInSeconds = 0.0F);
    // Hides the instructions on show, and any the step queued that have not come in yet:
    // a quick player can match again while one banner is still going out and the next
    // waits behind it, and that one must not stay up into the next board.
    void HideBanner();

    Banner& BNC;
    Alert& ANC;

private:
    void OnCompleted() { completed.Raise(this, Base::EventArgs::Empty); }

    int matchesCount = 0;
    // How often the step hid its banner; a banner queued before the latest hide is hidden
    // as soon as it shows.
    int bannerHides = 0;
    std::unique_ptr<Gameplay::Impl::GameplayUseCase> gameplayUseCase;
    std::unique_ptr<AutoHint::Impl::AutoHintUseCase> autoHintUseCase;
    Base::Event<Base::EventArgs> completed;
    std::shared_ptr<StepBase*> lifetime;
};

} // namespace Korvanel::Games::Quillory::UseCases::Tutorial::Impl
