/*
 * Searches the current board for a way to clear it, a slice per frame, and warns when there is
 * none. Start, a changed switch, a match and an undo all go through Restart, which drops the old
 * search, counts a new position and starts again if the conditions hold. Search ends in silence or
 * in Warn, whose button leads back to the game's undo.
 */
#include "gameplay/deadend/DeadEndWarningUseCase.h"

#include "base/Delegate.h"
#include "base/Exceptions.h"
#include "engine/tasks/NextFrame.h"
#include "gameplay/deadend/InMemoryDeadEndWarningGateway.h"
#include "gameplay/gameplay/IGameplayUseCaseInputPort.h"
#include "gameplay/notifications/UINotificationCenterAlertPresenter.h"
#include "model/TanzorSolitaire.h"

namespace Korvanel::Games::Quillory::UseCases::DeadEnd::Impl {

namespace {

Gameplay::API::IGameplayUseCaseInputPort* Required(Gameplay::API::IGameplayUseCaseInputPort* gameplay)
{
    if (gameplay == nullptr)
        throw ::Base::ArgumentNullException("gameplay");
    return gameplay;
}

std::unique_ptr<IDeadEndWarningGateway> OrInMemory(std::unique_ptr<IDeadEndWarningGateway> gateway)
{
    return gateway != nullptr ? std::move(gateway) : std::make_unique<InMemoryDeadEndWarningGateway>();
}

} // namespace

// The gateway parameter has been moved from by the time the switch is loaded, hence this->gateway.
// This relies on gateway being declared before enabled.
DeadEndWarningUseCase::DeadEndWarningUseCase(Gameplay::API::IGameplayUseCaseInputPort* gameplay, AlertPresenter* anc,
    std::unique_ptr<IDeadEndWarningGateway> gateway)
    : gameplay(Required(gameplay))
    , anc(anc)
    , gateway(OrInMemory(std::move(gateway)))
    , enabled(this->gateway->LoadEnabledValue())
    , lifetime(std::make_shared<DeadEndWarningUseCase*>(this))
{
}

void DeadEndWarningUseCase::Start()
{
    started = true;
    Restart();
}

void DeadEndWarningUseCase::Stop()
{
    started = false;
    Cancel();
}

void DeadEndWarningUseCase::SetEnabled(bool value)
{
    // An unchanged value neither saves, notifies nor restarts a running search.
    if (value == enabled)
        return;
    enabled = value;
    gateway->SaveEnabledValue(value);
    OnPropertyChanged(EnabledProperty);
    Restart();
}

void DeadEndWarningUseCase::RegisterForEvents()
{
    gameplay->Matched() += ::Base::Bind<&DeadEndWarningUseCase::HandleMatched>(this);
    gameplay->Tanzor().Undone() += ::Base::Bind<&DeadEndWarningUseCase::HandleUndone>(this);
}

void DeadEndWarningUseCase::UnregisterForEvents()
{
    gameplay->Matched() -= ::Base::Bind<&DeadEndWarningUseCase::HandleMatched>(this);
    gameplay->Tanzor().Undone() -= ::Base::Bind<&DeadEndWarningUseCase::HandleUndone>(this);
}

void DeadEndWarningUseCase::Restart()
{
    Cancel();
    // Counted even when no search follows, so an alert for the earlier board goes stale.
    ++position;
    const Model::TanzorSolitaire& game = gameplay->Tanzor();
    if (!enabled || !started || !game.IsHintAvailable())
        return;
    // The solver must exist before the routine that steps it; Cancel takes them down in the
    // reverse order.
    solver.emplace(game.CurrentArrangement());
    search.emplace(Search());
}

void DeadEndWarningUseCase::Cancel()
{
    search.reset();
    solver.reset();
}

Engine::Routine DeadEndWarningUseCase::Search()
{
    // The first slice runs on the frame after the match, never on the match's own.
    for (;;) {
        co_await Engine::NextFrame();
        // Passes on what is left of the budget: after 1,500,000 nodes, 500,000 remain.
        const Model::SolverVerdict verdict = solver->StepFor(NodeBudget - solver->Nodes(), SliceLimit);
        ++sliceCount;
        if (solver->IsFinished()) {
            if (verdict == Model::SolverVerdict::CannotBeCleared)
                Warn();
            co_return;
        }
        // Checked after each slice, so the unsigned subtraction above cannot wrap on the next
        // round.
        if (solver->Nodes() >= NodeBudget)
            co_return;
    }
}

void DeadEndWarningUseCase::Warn()
{
    if (anc == nullptr)
        return;
    // The callback holds no owning reference: once this object is destroyed, lock() gives null and
    // the answer is ignored. An alert shown at position 7 also does nothing once a match has made
    // it 8.
    std::weak_ptr<DeadEndWarningUseCase*> alive = lifetime;
    const std::uint64_t shownFor = position;
    anc->Show(AlertTitle, AlertMessage, 0.0F, 0.0F, std::string(UndoTitle), {}, [alive, shownFor] {
        const auto self = alive.lock();
        if (self != nullptr && (*self)->position == shownFor)
            (*self)->Undo();
    });
}

void DeadEndWarningUseCase::Undo()
{
    Model::TanzorSolitaire& game = gameplay->Tanzor();
    // The last pair may already be gone when the answer comes.
    if (game.IsUndoAvailable())
        game.Undo();
}

void DeadEndWarningUseCase::OnPropertyChanged(const char* propertyName)
{
    if (propertyChanged.HasHandlers())
        propertyChanged.Raise(this, ::Base::PropertyChangedEventArgs(propertyName));
}

void DeadEndWarningUseCase::HandleMatched(const void*, const ::Base::EventArgs&)
{
    Restart();
}

void DeadEndWarningUseCase::HandleUndone(const void*, const Model::MatchEventArgs&)
{
    Restart();
}

} // namespace Korvanel::Games::Quillory::UseCases::DeadEnd::Impl
