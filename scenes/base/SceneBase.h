#pragma once

#include "engine/core/Component.h"

#include <string_view>

namespace Korvanel::Games::Quillory::Scenes {

class ISceneGraph;

// The base of the game's screens. A screen listens to its use cases and presenters only
// while it is enabled (RegisterForEvents on enable, UnregisterForEvents on disable, so an
// old screen has let go before the next one subscribes), reports its view on its first
// frame, and hears the back key and the menu key, at most one of them per frame, the back
// key first.
class SceneBase : public Engine::Component {
public:
    [[nodiscard]] virtual std::string_view Name() const = 0;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    virtual void RegisterForEvents() { }
    virtual void UnregisterForEvents() { }
    virtual void HandleBackButtonPressed() { }
    virtual void HandleMenuButtonPressed() { }

    // The live scene graph, for ending this screen; null when the scene has none.
    [[nodiscard]] static ISceneGraph* FindSceneGraph();
};

} // namespace Korvanel::Games::Quillory::Scenes
