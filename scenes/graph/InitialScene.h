#pragma once

#include "scenes/base/ISceneGraph.h"
#include "scenes/base/SceneBase.h"

namespace Korvanel::Games::Quillory::Scenes {

class SceneGraph;

// The screen the platform scene starts with: it prepares the application context when it
// is created and hands over to the graph on its first frame.
class InitialScene : public SceneBase {
public:
    // Followed once the initial screen has started.
    static inline Edge Loaded;

    // Set by the platform scene's layout.
    void SetSceneGraph(SceneGraph* value) { sceneGraph = value; }

    [[nodiscard]] std::string_view Name() const override { return "Initial"; }

protected:
    void Awake() override;
    void Start() override;

private:
    SceneGraph* sceneGraph = nullptr;
};

} // namespace Korvanel::Games::Quillory::Scenes
