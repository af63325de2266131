#include "scenes/tutorial/TutorialUseCase.h"

#include "common/analytics/IAnalytics.h"
#include "common/utils/PreferencesHelper.h"
#include "scenes/context/QuilloryContext.h"

#include <string>

namespace Korvanel::Games::Quillory::UseCases::Tutorial::Impl {

using Context::QuilloryContext;

TutorialUseCase::TutorialUseCase(const StepsFactory& makeSteps)
{
    if (IsCompleted())
        return;
    QuilloryContext::Analytics().LogEvent("tutorialStarted");
    for (auto& step : makeSteps())
        steps.push_back(std::move(step));
}

TutorialUseCase::~TutorialUseCase()
{
    if (currentStep) {
        currentStep->Completed() -= Base::Bind<&TutorialUseCase::HandleStepCompleted>(this);
        currentStep->UnregisterForEvents();
    }
}

void TutorialUseCase::Start()
{
    if (steps.empty()) {
        OnCompleted();
        return;
    }
    currentStep = std::move(steps.front());
    steps.pop_front();
    currentStep->RegisterForEvents();
    currentStep->Completed() += Base::Bind<&TutorialUseCase::HandleStepCompleted>(this);
    currentStep->Start();
}

void TutorialUseCase::HandleStepCompleted(const void*, const Base::EventArgs&)
{
    if (!currentStep)
        return;
    QuilloryContext::Analytics().LogEvent(
        "stepCompleted", Common::Analytics::API::MakeEventData({ { "id", std::string(currentStep->ID()) } }));
    currentStep->Completed() -= Base::Bind<&TutorialUseCase::HandleStepCompleted>(this);
    currentStep->UnregisterForEvents();
    finishedSteps.push_back(std::move(currentStep));
    if (!steps.empty()) {
        Start();
        return;
    }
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
