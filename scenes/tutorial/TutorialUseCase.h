#pragma once

#include "base/Event.h"
#include "gameplay/usecases/UseCaseBase.h"
#include "scenes/tutorial/IStep.h"
#include "scenes/tutorial/ITutorialUseCaseInputPort.h"

#include <deque>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace Korvanel::Games::Quillory::UseCases::NotificationCenter::Impl {
class UINotificationCenterAlertPresenter;
class UINotificationCenterBannerPresenter;
} // namespace Korvanel::Games::Quillory::UseCases::NotificationCenter::Impl
namespace Korvanel::Games::Quillory::UseCases::Gameplay::API {
class IGameplayUseCaseOutputPort;
}

namespace Korvanel::Games::Quillory::UseCases::Tutorial::Impl {

// Plays the tutorial's steps one after the other and marks the tutorial completed for good
// when the last one ends. Its completion is a stored flag that the scene graph reads at
// start-up to decide where the first screen leads; until then every run starts at the
// first step.
class TutorialUseCase : public UseCases::API::UseCaseBase, public API::ITutorialUseCaseInputPort {
public:
    static constexpr std::string_view IsCompletedKey = "Quillory.TutorialUseCase.IsCompleted";

    using Steps = std::vector<std::unique_ptr<API::IStep>>;
    using StepsFactory = std::function<Steps()>;

    // The three boards, each played on `gameplayPresenter` with instructions in `bnc` and a
    // closing alert in `anc`; none of them is owned.
    TutorialUseCase(NotificationCenter::Impl::UINotificationCenterBannerPresenter& bnc,
        NotificationCenter::Impl::UINotificationCenterAlertPresenter& anc,
        Gameplay::API::IGameplayUseCaseOutputPort& gameplayPresenter);
    // The steps are made (and "tutorialStarted" reported) only when the tutorial is not
    // completed yet; a completed tutorial has nothing to play.
    explicit TutorialUseCase(const StepsFactory& makeSteps);
    ~TutorialUseCase() override;
    TutorialUseCase(const TutorialUseCase&) = delete;
    TutorialUseCase& operator=(const TutorialUseCase&) = delete;

    // Starts the next step, listening to it; raises Completed when none is left.
    void Start() override;
    // The step being played listens only while the screen is enabled.
    void RegisterForEvents() override;
    void UnregisterForEvents() override;
    Base::Event<Base::EventArgs>& Completed() override { return completed; }

    // Whether the flag is stored (its value does not matter).
    [[nodiscard]] static bool IsCompleted();
    // Reports "tutorialCompleted" and stores the flag.
    static void SetCompleted();

    [[nodiscard]] const API::IStep* CurrentStep() const { return currentStep.get(); }
    [[nodiscard]] std::size_t RemainingStepCount() const { return steps.size(); }

private:
    void HandleStepCompleted(const void* sender, const Base::EventArgs& e);
    void RegisterCurrentStep();
    void UnregisterCurrentStep();
    void OnCompleted() { completed.Raise(this, Base::EventArgs::Empty); }

    std::deque<std::unique_ptr<API::IStep>> steps;
    std::unique_ptr<API::IStep> currentStep;
    bool currentStepRegistered = false;
    // Steps that are over stay until the tutorial goes: a step's Completed is raised from
    // inside the step, which must outlive its own notification.
    std::vector<std::unique_ptr<API::IStep>> finishedSteps;
    Base::Event<Base::EventArgs> completed;
};

} // namespace Korvanel::Games::Quillory::UseCases::Tutorial::Impl
