#pragma once

#include "engine/tasks/Routine.h"
#include "engine/tasks/Task.h"
#include "gameplay/deadend/IDeadEndWarningGateway.h"
#include "gameplay/deadend/IDeadEndWarningUseCaseInputPort.h"
#include "gameplay/usecases/UseCaseBase.h"
#include "model/MatchEventArgs.h"
#include "model/Solver.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>

namespace Korvanel::Games::Quillory::UseCases::Gameplay::API {
class IGameplayUseCaseInputPort;
}
namespace Korvanel::Games::Quillory::UseCases::NotificationCenter::Impl {
class UINotificationCenterAlertPresenter;
}

namespace Korvanel::Games::Quillory::UseCases::DeadEnd::Impl {

// Tells the player, while the switch is on, that the board can no longer be cleared, and
// offers to take the last pair back.
//
// After each match (and each undo) it starts a new solver on the board as it stands and
// advances it in slices of at most SliceLimit, one slice per frame, on the engine's task
// runner, so the frame never waits for the search. A search that has not decided after
// NodeBudget positions is dropped without a word. A board that cannot be cleared but
// still has a free pair brings up the alert; its "Undo" button takes the last pair back.
// A board with no free pair is left to the game's own "no more moves" ending.
class DeadEndWarningUseCase final : public UseCases::API::UseCaseBase, public API::IDeadEndWarningUseCaseInputPort {
public:
    using AlertPresenter = NotificationCenter::Impl::UINotificationCenterAlertPresenter;

    static constexpr const char* EnabledProperty = "Enabled";
    static constexpr std::chrono::steady_clock::duration SliceLimit = std::chrono::milliseconds(2);
    static constexpr std::uint64_t NodeBudget = 2'000'000;
    static constexpr const char* AlertTitle = "No way out";
    static constexpr const char* AlertMessage = "This board can no longer be cleared.";
    static constexpr const char* UndoTitle = "Undo";

    // `gameplay` is required, `anc` may be null (then nothing is shown); neither is owned.
    // Without a gateway the switch is kept in memory, starting off. Throws
    // Base::ArgumentNullException for a missing gameplay use case.
    DeadEndWarningUseCase(Gameplay::API::IGameplayUseCaseInputPort* gameplay, AlertPresenter* anc,
        std::unique_ptr<IDeadEndWarningGateway> gateway);
    ~DeadEndWarningUseCase() override = default;
    DeadEndWarningUseCase(const DeadEndWarningUseCase&) = delete;
    DeadEndWarningUseCase& operator=(const DeadEndWarningUseCase&) = delete;

    // Start searches the board as it stands (if the switch is on); Stop drops the search.
    void Start() override;
    void Stop() override;
    [[nodiscard]] bool Enabled() const override { return enabled; }
    void SetEnabled(bool value) override;

    // The game's Matched and its session's Undone.
    void RegisterForEvents() override;
    void UnregisterForEvents() override;

    ::Base::Event<::Base::PropertyChangedEventArgs>& PropertyChanged() override { return propertyChanged; }

    // Whether a search is under way, and how many slices all searches have taken so far.
    [[nodiscard]] bool IsSearching() const { return search.has_value() && search->Running(); }
    [[nodiscard]] std::uint64_t SliceCount() const { return sliceCount; }

private:
    // Drops any search and, when the switch is on and the game still goes on, starts one
    // on the board as it stands.
    void Restart();
    void Cancel();
    Engine::Routine Search();
    void Warn();
    void Undo();
    void OnPropertyChanged(const char* propertyName);

    void HandleMatched(const void* sender, const ::Base::EventArgs& e);
    void HandleUndone(const void* sender, const Model::MatchEventArgs& e);

    Gameplay::API::IGameplayUseCaseInputPort* gameplay;
    AlertPresenter* anc;
    std::unique_ptr<IDeadEndWarningGateway> gateway;
    bool enabled;
    bool started = false;
    // Counts the positions searched, so that an alert answered late only undoes the
    // position it was shown for.
    std::uint64_t position = 0;
    std::uint64_t sliceCount = 0;
    std::optional<Model::Solver> solver;
    std::optional<Engine::Task> search;
    // The alert's answer may come after this is gone.
    std::shared_ptr<DeadEndWarningUseCase*> lifetime;
    ::Base::Event<::Base::PropertyChangedEventArgs> propertyChanged;
};

} // namespace Korvanel::Games::Quillory::UseCases::DeadEnd::Impl
