#pragma once

#include "engine/core/Template.h"
#include "layouts/gameplayscene/GameplaySceneLayout.h"
#include "layouts/mainmenu/MainMenuLayout.h"
#include "layouts/tutorial/TutorialLayout.h"
#include "scenes/graph/SceneGraph.h"

namespace Korvanel::Games::Quillory::Layouts {

// The one platform scene the game runs in: the root UI surface with its scaler, the scene
// graph holding the screens' templates, the initial screen, and the alert and banner
// presenters, which draw above every screen the graph places.
class PlatformSceneLayout {
public:
    // The game's own screens unless a caller (a test) gives others.
    struct Screens {
        Engine::Template tutorial = TutorialLayout::Template();
        Engine::Template mainMenu = MainMenuLayout::Template();
        Engine::Template gameplay = GameplaySceneLayout::Template();
        Scenes::SceneGraph::FirstScreen first = Scenes::SceneGraph::FirstScreen::ByRule;
    };

    // The surface is laid out for 1280 by 720 and scales between width and height, so a
    // landscape window shows 1280 by 720 units and a 1080 by 1920 phone 720 by 1280.
    static constexpr float ReferenceWidth = 1280.0F;
    static constexpr float ReferenceHeight = 720.0F;
    static constexpr float MatchWidthOrHeight = 0.5F;

    // Instantiate it under the scene root.
    [[nodiscard]] static Engine::Template Template(Screens screens);
};

} // namespace Korvanel::Games::Quillory::Layouts
