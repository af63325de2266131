#pragma once

#include "base/Event.h"
#include "gameplay/gameplay/GameOverEventArgs.h"
#include "gameplay/usecases/IUseCase.h"
#include "model/TanzorSolitaire.h"

namespace Korvanel::Games::Quillory::UseCases::Gameplay::API {

// One game, as the screens and the other use cases see it.
class IGameplayUseCaseInputPort : public virtual UseCases::API::IUseCase {
public:
    // Draws the board and starts the session; `zoomed` fits the board to its own extent
    // instead of the level's limits.
    virtual void Start(bool zoomed) = 0;
    // The session, for the automatic hints and the tutorial.
    [[nodiscard]] virtual Model::TanzorSolitaire& Tanzor() = 0;

    // The board was cleared (raised first).
    virtual ::Base::Event<::Base::EventArgs>& Completing() = 0;
    // The player left the completed dialog.
    virtual ::Base::Event<::Base::EventArgs>& Completed() = 0;
    // No free pair is left (raised first).
    virtual ::Base::Event<::Base::EventArgs>& Overing() = 0;
    // The player chose an option in the game-over dialog.
    virtual ::Base::Event<GameOverEventArgs>& GameOver() = 0;
    // A pair was taken off.
    virtual ::Base::Event<::Base::EventArgs>& Matched() = 0;
    // The selection changed.
    virtual ::Base::Event<::Base::EventArgs>& Selected() = 0;
    // The menu button was pressed; carries the presenter's arguments.
    virtual ::Base::Event<::Base::EventArgs>& MainMenuButtonClicked() = 0;
};

} // namespace Korvanel::Games::Quillory::UseCases::Gameplay::API
