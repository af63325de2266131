#pragma once

#include "base/EventArgs.h"
#include "gameplay/gameplay/Data.h"
#include "gameplay/gameplay/GameOverEventArgs.h"
#include "scenes/base/ISceneGraph.h"
#include "scenes/base/SceneBase.h"

#include <memory>
#include <optional>

namespace Korvanel::Games::Quillory {
class UIAudioUseCasePresenter;
class UIGameplayMenuPresenter;
} // namespace Korvanel::Games::Quillory
namespace Korvanel::Games::Quillory::UseCases::Audio::API {
class IAudioUseCaseInputPort;
}
namespace Korvanel::Games::Quillory::UseCases::DeadEnd::Impl {
class DeadEndWarningUseCase;
}
namespace Korvanel::Games::Quillory::UseCases::AutoHint::Impl {
class AutoHintUseCase;
}
namespace Korvanel::Games::Quillory::UseCases::Gameplay::API {
class IGameplayUseCaseInputPort;
}
namespace Korvanel::Games::Quillory::UseCases::Gameplay::ScreenUI::Impl {
class UIGameplayUseCasePresenter;
}
namespace Korvanel::Games::Quillory::UseCases::NotificationCenter::Impl {
class UINotificationCenterAlertPresenter;
}

namespace Korvanel::Games::Quillory::Scenes {

// The screen of one level. When it is created it turns the game mode the player chose into
// the level's data (the seed from the local date and the mode, the tiles by mode, the board
// bounds from the device kind and the root surface's shape), makes the game and its
// automatic hints and wires them to the presenters of its template (the board, the in-game
// menu, the sounds) and the alert notices. On its first frame it draws the board, starts
// the theme's music and the hints, and tells about the theme's sounds once. It records the
// stars of a completed daily level and ends by one of its edges: the main menu after a
// completed level or when the player leaves, the same level again after a lost one. The H key
// asks the game for a hint at once, whether or not the automatic hints are on.
class GameplayScene : public SceneBase {
public:
    // Followed when the level was completed.
    static inline Edge Completed;
    // Followed when the player left the level, or asked for another after a lost game.
    static inline Edge MainMenu;
    // Followed when the player asked to replay after a lost game.
    static inline Edge PlayAgain;

    class GameplayAudioUseCase;
    class GameplayNotificationsUseCase;

    GameplayScene();
    ~GameplayScene() override;
    GameplayScene(const GameplayScene&) = delete;
    GameplayScene& operator=(const GameplayScene&) = delete;

    [[nodiscard]] std::string_view Name() const override { return "Gameplay"; }

    // The level this screen plays; none when it could not be made (no board presenter or no
    // root surface, which is logged).
    [[nodiscard]] const std::optional<UseCases::Gameplay::API::Data>& LevelData() const { return levelData; }
    // The game, for what a player reads off the board (a test's moves); null likewise.
    [[nodiscard]] UseCases::Gameplay::API::IGameplayUseCaseInputPort* GameplayUseCase() const
    {
        return gameplayUseCase.get();
    }

protected:
    void Awake() override;
    void Start() override;
    // Also H: a hint now.
    void Update() override;
    void RegisterForEvents() override;
    void UnregisterForEvents() override;

private:
    using AlertPresenter = UseCases::NotificationCenter::Impl::UINotificationCenterAlertPresenter;
    using BoardPresenter = UseCases::Gameplay::ScreenUI::Impl::UIGameplayUseCasePresenter;

    void MakeUseCases();
    void MakeGameplayUseCase(AlertPresenter* alerts, BoardPresenter& board);
    void SetStars();
    void Follow(const Edge& edge);

    void HandleCompleting(const void* sender, const ::Base::EventArgs& e);
    void HandleCompleted(const void* sender, const ::Base::EventArgs& e);
    void HandleOvering(const void* sender, const ::Base::EventArgs& e);
    void HandleGameOver(const void* sender, const UseCases::Gameplay::API::GameOverEventArgs& e);
    void HandleSelected(const void* sender, const ::Base::EventArgs& e);
    void HandleMatched(const void* sender, const ::Base::EventArgs& e);
    void HandleMainMenuButtonClicked(const void* sender, const ::Base::EventArgs& e);

    std::optional<UseCases::Gameplay::API::Data> levelData;
    std::unique_ptr<UseCases::Gameplay::API::IGameplayUseCaseInputPort> gameplayUseCase;
    BoardPresenter* gameplayPresenter = nullptr;
    std::unique_ptr<UseCases::AutoHint::Impl::AutoHintUseCase> autoHintUseCase;
    // Warns, when the player asked for it, that the board can no longer be cleared.
    std::unique_ptr<UseCases::DeadEnd::Impl::DeadEndWarningUseCase> deadEndWarningUseCase;
    UseCases::Audio::API::IAudioUseCaseInputPort* audioUseCase = nullptr;
    UIAudioUseCasePresenter* audioUseCasePresenter = nullptr;
    UIGameplayMenuPresenter* gameplayMenuPresenter = nullptr;
    std::unique_ptr<GameplayAudioUseCase> gameplayAudioUseCase;
    std::unique_ptr<GameplayNotificationsUseCase> gameplayNotificationsUseCase;
};

} // namespace Korvanel::Games::Quillory::Scenes
