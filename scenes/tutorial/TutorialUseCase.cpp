/*
 * Plays a queue of steps one at a time. Start takes the front step, listens to it and starts it;
 * the step's completion arrives in HandleStepCompleted, which retires it and calls Start again, or
 * stores the flag and raises Completed once the queue is empty. One flag, shared by Start, the two
 * event methods and the destructor, keeps a step from being hooked twice.
 */
#include "scenes/tutorial/TutorialUseCase.h"

#include "common/analytics/IAnalytics.h"
#include "common/utils/PreferencesHelper.h"
#include "gameplay/context/QuilloryContext.h"
#include "scenes/tutorial/ExtraLayersStep.h"
#include "scenes/tutorial/SameTilesStep.h"
#include "scenes/tutorial/SlightlyHardStep.h"

#include <string>

namespace Korvanel::Games::Quillory::UseCases::Tutorial::Impl {

using Context::QuilloryContext;

TutorialUseCase::TutorialUseCase(NotificationCenter::Impl::UINotificationCenterBannerPresenter& bnc,
    NotificationCenter::Impl::UINotificationCenterAlertPresenter& anc,
    Gameplay::API::IGameplayUseCaseOutputPort& gameplayPresenter)
    : TutorialUseCase([&] {
        Steps made;
        made.push_back(std::make_unique<SameTilesStep>(bnc, anc, gameplayPresenter));
        made.push_back(std::make_unique<ExtraLayersStep>(bnc, anc, gameplayPresenter));
        made.push_back(std::make_unique<SlightlyHardStep>(bnc, anc, gameplayPresenter));
        return made;
    })
{
}

TutorialUseCase::TutorialUseCase(const StepsFactory& makeSteps)
{
    // With the flag already stored, makeSteps is not called and the queue stays empty, so Start
    // goes straight to OnCompleted.
    if (IsCompleted())
        return;
    QuilloryContext::Analytics().LogEvent("tutorialStarted");
    for (auto& step : makeSteps())
        steps.push_back(std::move(step));
}

TutorialUseCase::~TutorialUseCase()
{
    UnregisterCurrentStep();
}

void TutorialUseCase::Start()
{
    if (steps.empty()) {
        OnCompleted();
        return;
    }
    currentStep = std::move(steps.front());
    steps.pop_front();
    // Listening comes before the step starts, so a step that completes inside its own Start is
    // still heard.
    RegisterCurrentStep();
    currentStep->Start();
}

void TutorialUseCase::RegisterForEvents()
{
    RegisterCurrentStep();
}

void TutorialUseCase::UnregisterForEvents()
{
    UnregisterCurrentStep();
}

void TutorialUseCase::RegisterCurrentStep()
{
    // A RegisterForEvents that follows Start finds the step registered and adds no second handler;
    // before the first Start there is no step to register.
    if (!currentStep || currentStepRegistered)
        return;
    currentStepRegistered = true;
    currentStep->RegisterForEvents();
    currentStep->Completed() += Base::Bind<&TutorialUseCase::HandleStepCompleted>(this);
}

// The step's game listens to the screen's board presenter, so it lets go while the
// presenter is still there: when the screen is disabled, not when the use case goes.
void TutorialUseCase::UnregisterCurrentStep()
{
    if (!currentStep || !currentStepRegistered)
        return;
    currentStepRegistered = false;
    currentStep->Completed() -= Base::Bind<&TutorialUseCase::HandleStepCompleted>(this);
    currentStep->UnregisterForEvents();
}

void TutorialUseCase::HandleStepCompleted(const void*, const Base::EventArgs&)
{
    if (!currentStep)
        return;
    QuilloryContext::Analytics().LogEvent(
        "stepCompleted", Common::Analytics::API::MakeEventData({ { "id", std::string(currentStep->ID()) } }));
    // Works on currentStep, so it must come before the move that leaves it null.
    UnregisterCurrentStep();
    finishedSteps.push_back(std::move(currentStep));
    if (!steps.empty()) {
        Start();
        return;
    }
    // Stored before the event is raised, so a listener that asks IsCompleted gets the new answer.
    SetCompleted();
    OnCompleted();
}

bool TutorialUseCase::IsCompleted()
{
    return Common::Utils::PreferencesHelper::HasKey(IsCompletedKey);
}

void TutorialUseCase::SetCompleted()
{
    QuilloryContext::Analytics().LogEvent("tutorialCompleted");
    Common::Utils::PreferencesHelper::SetInt(IsCompletedKey, 1);
}

} // namespace Korvanel::Games::Quillory::UseCases::Tutorial::Impl
