#include "gameplay/autohint/AutoHintUseCase.h"

#include "base/Delegate.h"
#include "base/Exceptions.h"
#include "engine/tasks/WaitForSeconds.h"
#include "gameplay/autohint/InMemoryAutoHintGateway.h"
#include "model/TanzorSolitaire.h"

namespace Korvanel::Games::Quillory::UseCases::AutoHint::Impl {

namespace {

Model::TanzorSolitaire* Required(Model::TanzorSolitaire* mahjong)
{
    if (mahjong == nullptr)
        throw ::Base::ArgumentNullException("mahjong");
    return mahjong;
}

std::span<const std::int32_t> Required(std::span<const std::int32_t> intervals)
{
    // Every step reads the interval in force, so there must be one.
    if (intervals.empty())
        throw ::Base::ArgumentNullException("intervalsInSeconds");
    return intervals;
}

std::unique_ptr<IAutoHintGateway> OrInMemory(std::unique_ptr<IAutoHintGateway> gateway)
{
    return gateway != nullptr ? std::move(gateway) : std::make_unique<InMemoryAutoHintGateway>();
}

} // namespace

AutoHintUseCase::AutoHintUseCase(std::span<const std::int32_t> intervalsInSeconds, Model::TanzorSolitaire* mahjong,
    std::unique_ptr<IAutoHintGateway> gateway)
    : intervalsInSeconds(Required(intervalsInSeconds))
    , mahjong(Required(mahjong))
    , gateway(OrInMemory(std::move(gateway)))
    , enabled(this->gateway->LoadEnabledValue())
    , update(Update(), false)
{
}

void AutoHintUseCase::Start()
{
    if (update.Running())
        return;
    if (stopped) {
        update = Engine::Task(Update(), false);
        stopped = false;
    }
    update.Start();
}

void AutoHintUseCase::Stop()
{
    if (!update.Running())
        return;
    update.Stop();
    stopped = true;
}

void AutoHintUseCase::SetEnabled(bool value)
{
    if (value == enabled)
        return;
    enabled = value;
    gateway->SaveEnabledValue(value);
    OnPropertyChanged(EnabledProperty);
    elapsedTime = 0;
    ResetAutoHint();
}

void AutoHintUseCase::RegisterForEvents()
{
    mahjong->Matched() += ::Base::Bind<&AutoHintUseCase::HandleTilesMatched>(this);
    mahjong->Undone() += ::Base::Bind<&AutoHintUseCase::HandleTilesUndone>(this);
}

void AutoHintUseCase::UnregisterForEvents()
{
    mahjong->Matched() -= ::Base::Bind<&AutoHintUseCase::HandleTilesMatched>(this);
    mahjong->Undone() -= ::Base::Bind<&AutoHintUseCase::HandleTilesUndone>(this);
}

Engine::Routine AutoHintUseCase::Update()
{
    // The task ends this routine once stopped, so it only ever waits and counts.
    for (;;) {
        co_await Engine::WaitForSeconds(1.0F);
        ++elapsedTime;
        const std::int32_t interval = intervalsInSeconds[currentIntervalInSecondsIndex];
        const std::int32_t every = interval < 2 ? 1 : interval;
        if (elapsedTime >= 1 && elapsedTime % every == 0) {
            TryToRequestHint();
            elapsedTime = 0;
        }
    }
}

void AutoHintUseCase::TryToRequestHint()
{
    if (!enabled || !mahjong->IsHintAvailable())
        return;
    mahjong->Hint();
    AdvanceInterval();
}

void AutoHintUseCase::AdvanceInterval()
{
    if (currentIntervalInSecondsIndex + 1 < intervalsInSeconds.size())
        ++currentIntervalInSecondsIndex;
}

void AutoHintUseCase::ResetAutoHint()
{
    mahjong->ResetHint();
}

void AutoHintUseCase::OnPropertyChanged(const char* propertyName)
{
    if (propertyChanged.HasHandlers())
        propertyChanged.Raise(this, ::Base::PropertyChangedEventArgs(propertyName));
}

void AutoHintUseCase::HandleTilesMatched(const void*, const Model::MatchEventArgs&)
{
    AdvanceInterval();
    elapsedTime = 0;
    ResetAutoHint();
}

void AutoHintUseCase::HandleTilesUndone(const void*, const Model::MatchEventArgs&)
{
    elapsedTime = 0;
    ResetAutoHint();
}

} // namespace Korvanel::Games::Quillory::UseCases::AutoHint::Impl
