/*
 * Narrows the scene's "SafeArea" object from both sides, looking it up by name at each call.
 */
#include "scenes/mainmenu/UISafeAreaPresenter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace Korvanel::Games::Quillory::Scenes {

void UISafeAreaPresenter::Adjust()
{
    Engine::GameObject* safeArea = Engine::Scene::Find("SafeArea");
    if (safeArea == nullptr)
        return;
    safeArea->Transform().SetOffsetMin({ safeAreaBorderInPoints, 0.0F });
    // Negative, because inwards from the right edge is towards smaller x.
    safeArea->Transform().SetOffsetMax({ -safeAreaBorderInPoints, 0.0F });
}

} // namespace Korvanel::Games::Quillory::Scenes
