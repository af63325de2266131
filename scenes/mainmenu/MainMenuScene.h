#pragma once

#include "scenes/base/ISceneGraph.h"
#include "scenes/base/SceneBase.h"

namespace Korvanel::Games::Quillory::Scenes {

// The main menu: the day's challenges. Its back key leaves the game.
class MainMenuScene : public SceneBase {
public:
    // Followed when a daily challenge level was chosen.
    static inline Edge Today;

    [[nodiscard]] std::string_view Name() const override { return "MainMenu"; }

protected:
    void HandleBackButtonPressed() override;
};

} // namespace Korvanel::Games::Quillory::Scenes
