#include "layouts/gameplayscene/GameplaySceneLayout.h"

#include "engine/core/GameObject.h"
#include "layouts/gameplay/BoardLayout.h"
#include "layouts/menu/GameplayAudioLayout.h"
#include "layouts/menu/GameplayMenuLayout.h"
#include "scenes/gameplay/GameplayScene.h"

namespace Korvanel::Games::Quillory::Layouts {

using Engine::GameObject;

Engine::Template GameplaySceneLayout::Template()
{
    return [](GameObject& root) {
        root.SetName("Gameplay");
        root.Transform().Stretch();
        // First, so that the screen finds its presenters when it is created: the parts'
        // hooks wait for the whole screen.
        root.AddComponent<Scenes::GameplayScene>();
        BoardLayout::Template()(root.AddChild(""));
        GameplayMenuLayout::Template()(root.AddChild(""));
        GameplayAudioLayout::Template()(root.AddChild(""));
    };
}

} // namespace Korvanel::Games::Quillory::Layouts
