#pragma once

#include "base/Event.h"
#include "gameplay/gameplay/TileButtonClickedEventArgs.h"
#include "gameplay/usecases/IUseCase.h"
#include "model/Arrangement.h"
#include "model/Match.h"
#include "model/Tile.h"

#include <functional>

namespace Korvanel::Games::Quillory::UseCases::Gameplay::API {

// The screen side of one game: the board presenter.
class IGameplayUseCaseOutputPort : public virtual UseCases::API::IUseCase {
public:
    // Builds the picture of every tile of `a` within `w` by `h` tiles; `zoomed` fits the
    // board to its own extent instead.
    virtual void Draw(const Model::Arrangement& a, int w, int h, bool zoomed) = 0;
    // Remembers the selected tile (none allowed).
    virtual void SetSelection(const Model::TilePtr& t) = 0;
    // Shows the hinted pair, or no hint for none.
    virtual void SetHint(const Model::MatchPtr& h) = 0;
    virtual void SetUndoAvailable(bool v) = 0;
    // Removes every tile picture from the board.
    virtual void SetCompleted() = 0;
    // Puts back the pictures of `t1` at the match's P1 and `t2` at its P2.
    virtual void HandleUndo(const Model::MatchPtr& m, const Model::TilePtr& t1, const Model::TilePtr& t2) = 0;
    // Removes the pictures at the match's P1 and P2.
    virtual void HandleMatch(const Model::MatchPtr& m) = 0;
    // The menu button led out of the game.
    virtual void HandleMainMenuButtonClicked() = 0;
    // Shows the game-over dialog; one of the actions runs on the player's choice.
    virtual void ShowGameOver(std::function<void()> onPlayAgain, std::function<void()> onPlayAnotherLevel) = 0;
    // Shows the completed dialog; the action runs when the player goes on.
    virtual void ShowGameCompleted(std::function<void()> onPlayNextLevel) = 0;

    virtual ::Base::Event<::Base::EventArgs>& MenuButtonClicked() = 0;
    virtual ::Base::Event<::Base::EventArgs>& UndoButtonClicked() = 0;
    virtual ::Base::Event<TileButtonClickedEventArgs>& TileButtonClicked() = 0;
};

} // namespace Korvanel::Games::Quillory::UseCases::Gameplay::API
