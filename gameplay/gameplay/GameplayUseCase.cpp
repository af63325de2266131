/*
 * Sits between a game session and the board presenter. Clicks from the presenter become Select and
 * Undo on the session; the session's events then update the presenter and, for several of them, go
 * on as events of this class. The handlers work only between RegisterForEvents and
 * UnregisterForEvents, so a caller registers before Start and unregisters while the presenter
 * still exists. The end of a game runs in stages through callbacks that hold a weak token instead
 * of the object, since a notice or dialog can outlast it.
 */
#include "gameplay/gameplay/GameplayUseCase.h"

#include "base/Delegate.h"
#include "common/analytics/IAnalytics.h"
#include "gameplay/themes/ThemeAnalytics.h"
#include "model/PerlinNoiseConfigurationGenerator.h"
#include "gameplay/context/QuilloryContext.h"
#include "gameplay/dailychallenges/TodayChallengeEventArgs.h"
#include "gameplay/notifications/UINotificationCenterAlertPresenter.h"

#include <utility>

namespace Korvanel::Games::Quillory::UseCases::Gameplay::Impl {

using ::Base::Bind;
using ::Base::EventArgs;
using API::GameOverEventArgs;
using Context::QuilloryContext;
using DailyChallenges::Impl::TodayChallengeEventArgs;

namespace {

Model::Arrangement Generated(const API::Data& data)
{
    Model::Arrangement a(
        Model::PerlinNoiseConfigurationGenerator().Configuration(data.Seed, data.NumberOfTiles, data.Width, data.Height));
    a.Shuffle();
    return a;
}

// Reads the mode from the context at the moment of logging, not from the game. A listener of
// Completing or Overing that changed the mode would therefore change the logged id.
void LogWithMode(std::string_view eventId)
{
    QuilloryContext::Analytics().LogEvent(eventId,
        Common::Analytics::API::MakeEventData(
            { { "id", TodayChallengeEventArgs::IDToString(QuilloryContext::CurrentGameMode()) } }));
}

} // namespace

// The shared pointer owns only a small cell holding this, not the use case itself. It is the sole
// lasting owner, so the weak copies expire when the use case is destroyed. Nothing is subscribed
// yet.
GameplayUseCase::GameplayUseCase(API::Data data, AlertPresenter* anc, API::IGameplayUseCaseOutputPort& outputPort)
    : width(data.Width)
    , height(data.Height)
    , ss(Generated(data))
    , anc(anc)
    , outputPort(&outputPort)
    , lifetime(std::make_shared<GameplayUseCase*>(this))
{
}

// Width and height only reach Draw here and are not checked against the arrangement.
GameplayUseCase::GameplayUseCase(Model::Arrangement a, int width, int height, API::IGameplayUseCaseOutputPort& outputPort)
    : width(width)
    , height(height)
    , ss(std::move(a))
    , anc(nullptr)
    , outputPort(&outputPort)
    , lifetime(std::make_shared<GameplayUseCase*>(this))
{
}

void GameplayUseCase::RegisterForEvents()
{
    ss.Selected() += Bind<&GameplayUseCase::HandleSelected>(this);
    ss.Undone() += Bind<&GameplayUseCase::HandleUndone>(this);
    ss.Hinted() += Bind<&GameplayUseCase::HandleHinted>(this);
    ss.Matched() += Bind<&GameplayUseCase::HandleMatched>(this);
    ss.Completed() += Bind<&GameplayUseCase::HandleCompleted>(this);
    ss.GameOver() += Bind<&GameplayUseCase::HandleGameOver>(this);
    outputPort->MenuButtonClicked() += Bind<&GameplayUseCase::HandleMenuButtonClicked>(this);
    outputPort->UndoButtonClicked() += Bind<&GameplayUseCase::HandleUndoButtonClicked>(this);
    outputPort->TileButtonClicked() += Bind<&GameplayUseCase::HandleTileButtonClicked>(this);
}

void GameplayUseCase::UnregisterForEvents()
{
    ss.Selected() -= Bind<&GameplayUseCase::HandleSelected>(this);
    ss.Undone() -= Bind<&GameplayUseCase::HandleUndone>(this);
    ss.Hinted() -= Bind<&GameplayUseCase::HandleHinted>(this);
    ss.Matched() -= Bind<&GameplayUseCase::HandleMatched>(this);
    ss.Completed() -= Bind<&GameplayUseCase::HandleCompleted>(this);
    ss.GameOver() -= Bind<&GameplayUseCase::HandleGameOver>(this);
    outputPort->MenuButtonClicked() -= Bind<&GameplayUseCase::HandleMenuButtonClicked>(this);
    outputPort->UndoButtonClicked() -= Bind<&GameplayUseCase::HandleUndoButtonClicked>(this);
    outputPort->TileButtonClicked() -= Bind<&GameplayUseCase::HandleTileButtonClicked>(this);
}

// The board is drawn before the session starts, so an event raised from the session's Start finds
// its pictures in place.
void GameplayUseCase::Start(bool zoomed)
{
    outputPort->SetUndoAvailable(ss.IsUndoAvailable());
    outputPort->Draw(ss.CurrentArrangement(), width, height, zoomed);
    ss.Start();
}

void GameplayUseCase::HandleSelected(const void*, const EventArgs&)
{
    outputPort->SetSelection(ss.CurrentSelection());
    OnSelected(EventArgs::Empty);
}

// Both lookups are dereferenced unchecked: the session must have put the pair back into the
// mapping before it raises Undone.
void GameplayUseCase::HandleUndone(const void*, const Model::MatchEventArgs& e)
{
    const Model::TileMapping& mapping = ss.CurrentArrangement().Mapping();
    const Model::TilePtr* t1 = mapping.find(e.Match->P1());
    const Model::TilePtr* t2 = mapping.find(e.Match->P2());
    outputPort->HandleUndo(e.Match, *t1, *t2);
    outputPort->SetUndoAvailable(ss.IsUndoAvailable());
}

void GameplayUseCase::HandleHinted(const void*, const Model::MatchEventArgs& e)
{
    outputPort->SetHint(e.Match);
}

// The pictures go and the undo state is refreshed before Matched is raised, so listeners meet an
// updated screen.
void GameplayUseCase::HandleMatched(const void*, const Model::MatchEventArgs& e)
{
    outputPort->HandleMatch(e.Match);
    outputPort->SetUndoAvailable(ss.IsUndoAvailable());
    OnMatched(EventArgs::Empty);
}

void GameplayUseCase::HandleCompleted(const void*, const EventArgs&)
{
    OnCompleting(EventArgs::Empty);
    LogWithMode("gameCompleted");
    ThemeAnalytics().LogUsedTheme();

    const std::weak_ptr<GameplayUseCase*> alive = Lifetime();
    // Runs after the notice; the inner action runs later still, when the player goes on, so each
    // checks the token for itself.
    auto continuation = [alive] {
        if (alive.expired())
            return;
        GameplayUseCase& self = **alive.lock();
        self.outputPort->ShowGameCompleted([alive] {
            if (alive.expired())
                return;
            GameplayUseCase& owner = **alive.lock();
            owner.outputPort->SetCompleted();
            owner.OnCompleted(EventArgs::Empty);
        });
    };
    // Without a notice presenter the dialog opens inside the session's Completed event, before
    // this handler returns.
    if (anc != nullptr)
        anc->Show("Oh Yeah!", "All tiles matched.", 0.0F, 2.0F, std::nullopt, {}, std::move(continuation));
    else
        continuation();
}

void GameplayUseCase::HandleGameOver(const void*, const EventArgs&)
{
    OnOvering(EventArgs::Empty);
    LogWithMode("gameOver");

    const std::weak_ptr<GameplayUseCase*> alive = Lifetime();
    // Shared by both dialog choices, which differ only in the option passed. Either way the tile
    // pictures are removed before GameOver is raised.
    auto finish = [alive](GameOverEventArgs::Options option) {
        if (alive.expired())
            return;
        GameplayUseCase& owner = **alive.lock();
        owner.outputPort->SetCompleted();
        owner.OnGameOver(GameOverEventArgs(option));
    };
    auto continuation = [alive, finish] {
        if (alive.expired())
            return;
        GameplayUseCase& self = **alive.lock();
        // The undo control stays live while the notice is up; a player who took the last
        // move back is playing again and gets no dialog.
        if (!self.ss.IsOver())
            return;
        self.outputPort->ShowGameOver([finish] { finish(GameOverEventArgs::Options::PlayAgain); },
            [finish] { finish(GameOverEventArgs::Options::PlayAnotherLevel); });
    };
    if (anc != nullptr)
        anc->Show("Oh No!", "No more moves.", 1.0F, 2.0F, std::nullopt, {}, std::move(continuation));
    else
        continuation();
}

// The presenter acts first; listeners then get the event with this use case as its sender.
void GameplayUseCase::HandleMenuButtonClicked(const void*, const EventArgs& e)
{
    outputPort->HandleMainMenuButtonClicked();
    OnMainMenuButtonClicked(e);
}

// Touches only the session; the screen follows when Undone comes back to HandleUndone.
void GameplayUseCase::HandleUndoButtonClicked(const void*, const EventArgs&)
{
    ss.Undo();
}

void GameplayUseCase::HandleTileButtonClicked(const void*, const API::TileButtonClickedEventArgs& e)
{
    ss.Select(e.Tile);
}

} // namespace Korvanel::Games::Quillory::UseCases::Gameplay::Impl
