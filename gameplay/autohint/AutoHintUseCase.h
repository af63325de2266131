#pragma once

#include "engine/tasks/Routine.h"
#include "engine/tasks/Task.h"
#include "gameplay/autohint/IAutoHintGateway.h"
#include "gameplay/autohint/IAutoHintUseCaseInputPort.h"
#include "gameplay/usecases/UseCaseBase.h"
#include "model/MatchEventArgs.h"

#include <cstdint>
#include <memory>
#include <span>

namespace Korvanel::Games::Quillory::Model {
class TanzorSolitaire;
}

namespace Korvanel::Games::Quillory::UseCases::AutoHint::Impl {

// Shows a free pair by itself once the player has gone an interval without taking one.
//
// A one-second tick on the engine's task runner counts idle seconds; when the count reaches
// the interval in force it asks the session for a hint (if the switch is on and the game
// can still be played) and starts counting again. Each hint shown and each match moves on
// to the next, longer interval; the last one repeats. A match, an undo or a change of the
// switch restarts the count and clears the hint on show. The hint reaches the screen
// through the session's Hinted event.
//
// The tick's steps lie on a grid of whole seconds from its first step, and its routine
// sleeps through to the step where a hint is due in one wait: an idle game wakes the frame
// loop once per hint, not every second. The count in between is read off the clock.
class AutoHintUseCase final : public UseCases::API::UseCaseBase, public API::IAutoHintUseCaseInputPort {
public:
    static constexpr const char* EnabledProperty = "Enabled";

    // `intervalsInSeconds` must stay alive as long as this (the factory's tables do) and
    // may not be empty; `mahjong` is required and not owned; without a gateway the switch
    // is kept in memory, starting on. Needs an engine world for its tick, which it builds
    // stopped. Throws Base::ArgumentNullException for a missing session or intervals.
    AutoHintUseCase(std::span<const std::int32_t> intervalsInSeconds, Model::TanzorSolitaire* mahjong,
        std::unique_ptr<IAutoHintGateway> gateway);
    ~AutoHintUseCase() override = default;
    AutoHintUseCase(const AutoHintUseCase&) = delete;
    AutoHintUseCase& operator=(const AutoHintUseCase&) = delete;

    void Start() override;
    void Stop() override;
    [[nodiscard]] bool Enabled() const override { return enabled; }
    void SetEnabled(bool value) override;

    // The session's Matched and Undone.
    void RegisterForEvents() override;
    void UnregisterForEvents() override;

    ::Base::Event<::Base::PropertyChangedEventArgs>& PropertyChanged() override { return propertyChanged; }

    // Idle seconds counted since the last reset, and the place of the interval in force.
    [[nodiscard]] std::int32_t ElapsedTime() const;
    [[nodiscard]] std::size_t CurrentIntervalInSecondsIndex() const { return currentIntervalInSecondsIndex; }

private:
    // The tick: lays its grid down on its first step (unless it takes over one), then
    // waits for each step where a hint is due, for as long as the task runs.
    Engine::Routine Update();
    // Steps of the grid the tick has come to by the current frame.
    [[nodiscard]] std::int64_t StepsPassed() const;
    void TryToRequestHint();
    void AdvanceInterval();
    // The count starts again from 0 at the current step.
    void RestartCount();
    void ResetAutoHint();
    void OnPropertyChanged(const char* propertyName);

    void HandleTilesMatched(const void* sender, const Model::MatchEventArgs& e);
    void HandleTilesUndone(const void* sender, const Model::MatchEventArgs& e);

    std::span<const std::int32_t> intervalsInSeconds;
    std::size_t currentIntervalInSecondsIndex = 0;
    // The count as of grid step `countedSteps`; the steps after it add to it.
    std::int32_t elapsedTime = 0;
    std::int64_t countedSteps = 0;
    // Step k of the tick falls at tickOrigin + k seconds on the task runner's clock. There
    // is a grid from a tick's first step until Stop, which banks the count.
    double tickOrigin = 0.0;
    bool onGrid = false;
    Model::TanzorSolitaire* mahjong;
    std::unique_ptr<IAutoHintGateway> gateway;
    bool enabled;
    // Set by Stop: a stopped task does not run again, so Start makes a new one that
    // carries on with the same count.
    bool stopped = false;
    Engine::Task update;
    ::Base::Event<::Base::PropertyChangedEventArgs> propertyChanged;
};

} // namespace Korvanel::Games::Quillory::UseCases::AutoHint::Impl
