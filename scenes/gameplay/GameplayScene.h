#pragma once

#include "scenes/base/ISceneGraph.h"
#include "scenes/base/SceneBase.h"

namespace Korvanel::Games::Quillory::Scenes {

// The screen of one level.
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

    [[nodiscard]] std::string_view Name() const override { return "Gameplay"; }
};

} // namespace Korvanel::Games::Quillory::Scenes
