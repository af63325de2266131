#pragma once

#include "engine/tasks/Task.h"
#include "scenes/gameplay/GameplayScene.h"

#include <optional>
#include <string>

namespace Korvanel::Games::Quillory::UseCases::Gameplay::ScreenUI::Impl {
struct Theme;
}

namespace Korvanel::Games::Quillory::Scenes {

// The sound of one game: loads the theme's clips (one of its pieces of music, drawn at
// random, and its three effects) on the task runner and enters the gameplay sound when they
// are in, plays the effects of a selection, a match and a completed board, and leaves the
// gameplay sound when the game ends or the player leaves.
class GameplayScene::GameplayAudioUseCase {
public:
    // Not owned. Throws ArgumentNullException("audioPresenter") without one.
    explicit GameplayAudioUseCase(UIAudioUseCasePresenter* audioPresenter);

    // Starts loading; the load ends with this use case.
    void Start(const UseCases::Gameplay::ScreenUI::Impl::Theme& t);
    void HandleGameCompleted();
    void HandleGameOver();
    void HandleTileSelected();
    void HandleTilesMatched();
    void HandleExitToMainMenu();

private:
    UIAudioUseCasePresenter* audioPresenter;
    std::optional<Engine::Task> loading;
};

} // namespace Korvanel::Games::Quillory::Scenes
