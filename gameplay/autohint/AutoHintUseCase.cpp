#include "gameplay/autohint/AutoHintUseCase.h"

#include "base/Delegate.h"
#include "base/Exceptions.h"
#include "engine/tasks/RoutineScheduler.h"
#include "engine/tasks/RoutineWait.h"
#include "engine/tasks/WaitForSeconds.h"
#include "gameplay/autohint/InMemoryAutoHintGateway.h"
#include "model/TanzorSolitaire.h"

#include <cmath>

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

// The clock the tick's waits are measured on; only read while the tick runs, so there is
// a world.
double Clock()
{
    return Engine::RoutineScheduler::Current()->Now();
}

// A wait that ends by `time`: rounded down to a float, it may end a hair early (and is then
// waited out), but never a frame late.
Engine::WaitForSeconds WaitToReach(double time)
{
    const double seconds = time - Clock();
    float wait = static_cast<float>(seconds);
    if (static_cast<double>(wait) > seconds)
        wait = std::nextafter(wait, 0.0F);
    return Engine::WaitForSeconds(wait);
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
    elapsedTime = ElapsedTime();
    onGrid = false;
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
    RestartCount();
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

std::int32_t AutoHintUseCase::ElapsedTime() const
{
    return elapsedTime + static_cast<std::int32_t>(StepsPassed() - countedSteps);
}

Engine::Routine AutoHintUseCase::Update()
{
    // A new tick's first step only lays the grid down; one that takes over after a reset
    // keeps the grid, so the count stays in step with the second.
    if (!onGrid) {
        tickOrigin = Clock();
        countedSteps = 0;
        onGrid = true;
    }
    // The task ends this routine once stopped, so it only ever waits and counts.
    for (;;) {
        const std::int32_t interval = intervalsInSeconds[currentIntervalInSecondsIndex];
        const std::int32_t every = interval < 2 ? 1 : interval;
        const std::int64_t due = countedSteps + (every - elapsedTime);
        while (StepsPassed() < due)
            co_await WaitToReach(tickOrigin + static_cast<double>(due));
        elapsedTime = every;
        countedSteps = due;
        TryToRequestHint();
        elapsedTime = 0;
    }
}

std::int64_t AutoHintUseCase::StepsPassed() const
{
    // Without a running tick nothing is counting (and there may be no clock to read).
    if (!onGrid || !update.Running())
        return countedSteps;
    // The step a wait for it ends on: the scheduler's tolerance, and whole steps only.
    return static_cast<std::int64_t>(std::floor(Clock() - tickOrigin + Engine::RoutineWait::Tolerance));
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

void AutoHintUseCase::RestartCount()
{
    countedSteps = StepsPassed();
    elapsedTime = 0;
    // The tick waits for the step the old count was due on: a new one on the same grid
    // waits for the new due step instead. A tick that has not taken its first step yet
    // reads the new count when it does.
    if (onGrid && update.Running())
        update = Engine::Task(Update());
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
    RestartCount();
    ResetAutoHint();
}

void AutoHintUseCase::HandleTilesUndone(const void*, const Model::MatchEventArgs&)
{
    RestartCount();
    ResetAutoHint();
}

} // namespace Korvanel::Games::Quillory::UseCases::AutoHint::Impl
