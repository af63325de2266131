#pragma once

#include "gameplay/gameplay/Data.h"
#include "gameplay/gameplay/IGameplayUseCaseInputPort.h"
#include "gameplay/gameplay/IGameplayUseCaseOutputPort.h"
#include "gameplay/usecases/UseCaseBase.h"
#include "model/Arrangement.h"
#include "model/TanzorSolitaire.h"

#include <memory>

namespace Korvanel::Games::Quillory::UseCases::NotificationCenter::Impl {
class UINotificationCenterAlertPresenter;
}

namespace Korvanel::Games::Quillory::UseCases::Gameplay::Impl {

// Runs one game: builds the session for a board, hands the board to the presenter, turns
// the presenter's clicks into session operations and the session's events into presenter
// calls, analytics and the events the screens listen to, and runs the two ends of a game.
// A winning click gives, in order: the pair's pictures removed, undo disabled, Matched,
// Completing, "gameCompleted" (and "themeUsed"), the "Oh Yeah!" notice, then Selected with
// no selection; Completed follows only when the player leaves the completed dialog.
class GameplayUseCase final : public UseCases::API::UseCaseBase, public API::IGameplayUseCaseInputPort {
public:
    using AlertPresenter = NotificationCenter::Impl::UINotificationCenterAlertPresenter;

    // A generated level: its layout from the noise generator, dealt so that it can be
    // cleared. `anc` may be null (then the dialogs follow at once); neither is owned.
    GameplayUseCase(API::Data data, AlertPresenter* anc, API::IGameplayUseCaseOutputPort& outputPort);
    // A fixed board, played as it is (no deal), without notices.
    GameplayUseCase(Model::Arrangement a, int width, int height, API::IGameplayUseCaseOutputPort& outputPort);
    ~GameplayUseCase() override = default;
    GameplayUseCase(const GameplayUseCase&) = delete;
    GameplayUseCase& operator=(const GameplayUseCase&) = delete;

    void RegisterForEvents() override;
    void UnregisterForEvents() override;

    void Start(bool zoomed) override;
    [[nodiscard]] Model::TanzorSolitaire& Tanzor() override { return ss; }

    ::Base::Event<::Base::EventArgs>& Completing() override { return completing; }
    ::Base::Event<::Base::EventArgs>& Completed() override { return completed; }
    ::Base::Event<::Base::EventArgs>& Overing() override { return overing; }
    ::Base::Event<API::GameOverEventArgs>& GameOver() override { return gameOver; }
    ::Base::Event<::Base::EventArgs>& Matched() override { return matched; }
    ::Base::Event<::Base::EventArgs>& Selected() override { return selected; }
    ::Base::Event<::Base::EventArgs>& MainMenuButtonClicked() override { return mainMenuButtonClicked; }

protected:
    void OnCompleting(const ::Base::EventArgs& e) { completing.Raise(this, e); }
    void OnCompleted(const ::Base::EventArgs& e) { completed.Raise(this, e); }
    void OnOvering(const ::Base::EventArgs& e) { overing.Raise(this, e); }
    void OnGameOver(const API::GameOverEventArgs& e) { gameOver.Raise(this, e); }
    void OnMatched(const ::Base::EventArgs& e) { matched.Raise(this, e); }
    void OnSelected(const ::Base::EventArgs& e) { selected.Raise(this, e); }
    void OnMainMenuButtonClicked(const ::Base::EventArgs& e) { mainMenuButtonClicked.Raise(this, e); }

private:
    void HandleSelected(const void* sender, const ::Base::EventArgs& e);
    void HandleUndone(const void* sender, const Model::MatchEventArgs& e);
    void HandleHinted(const void* sender, const Model::MatchEventArgs& e);
    void HandleMatched(const void* sender, const Model::MatchEventArgs& e);
    void HandleCompleted(const void* sender, const ::Base::EventArgs& e);
    void HandleGameOver(const void* sender, const ::Base::EventArgs& e);
    void HandleMenuButtonClicked(const void* sender, const ::Base::EventArgs& e);
    void HandleUndoButtonClicked(const void* sender, const ::Base::EventArgs& e);
    void HandleTileButtonClicked(const void* sender, const API::TileButtonClickedEventArgs& e);

    // A continuation handed to the notices or the dialogs runs only while this use case
    // lives: the screen that owns it may be left while a notice is still up.
    [[nodiscard]] std::weak_ptr<GameplayUseCase*> Lifetime() const { return lifetime; }

    int width;
    int height;
    Model::TanzorSolitaire ss;
    AlertPresenter* anc;
    API::IGameplayUseCaseOutputPort* outputPort;
    std::shared_ptr<GameplayUseCase*> lifetime;

    ::Base::Event<::Base::EventArgs> completing;
    ::Base::Event<::Base::EventArgs> completed;
    ::Base::Event<::Base::EventArgs> overing;
    ::Base::Event<API::GameOverEventArgs> gameOver;
    ::Base::Event<::Base::EventArgs> matched;
    ::Base::Event<::Base::EventArgs> selected;
    ::Base::Event<::Base::EventArgs> mainMenuButtonClicked;
};

} // namespace Korvanel::Games::Quillory::UseCases::Gameplay::Impl
