#include "layouts/platform/PlatformSceneLayout.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FocusNavigator.h"
#include "layouts/notifications/NoticeLayout.h"
#include "scenes/graph/InitialScene.h"
#include "scenes/graph/SceneGraph.h"

namespace Korvanel::Games::Quillory::Layouts {

using Engine::GameObject;

Engine::Template PlatformSceneLayout::Template(Screens screens)
{
    return [screens = std::move(screens)](GameObject& root) {
        root.SetName("Canvas");
        auto& canvas = root.AddComponent<Engine::Canvas>();
        canvas.SetReferenceResolution({ ReferenceWidth, ReferenceHeight });
        canvas.SetMatchWidthOrHeight(MatchWidthOrHeight);
        // Tab and Enter reach every control of every screen and notice.
        root.AddComponent<Engine::FocusNavigator>();

        auto& graph = root.AddChild("SceneGraph").AddComponent<Scenes::SceneGraph>();
        graph.SetTutorialTemplate(screens.tutorial);
        graph.SetMainMenuTemplate(screens.mainMenu);
        graph.SetGameplayTemplate(screens.gameplay);
        graph.SetCanvas(&root);
        graph.SetFirstScreen(screens.first);
        root.AddChild("InitialScene").AddComponent<Scenes::InitialScene>().SetSceneGraph(&graph);

        // Screens go first under the surface; the notices stay above them, banners on top.
        NoticeLayout::AlertTemplate()(root.AddChild(""));
        NoticeLayout::BannerTemplate()(root.AddChild(""));
    };
}

} // namespace Korvanel::Games::Quillory::Layouts
