#pragma once

#include <functional>

namespace Korvanel::Games::Quillory::Scenes {

// A move from one screen to the next: one of the process-wide edges the screens hold
// (InitialScene::Loaded, GameplayScene::PlayAgain, ...), set when the graph is built.
using Edge = std::function<void()>;

// The scene graph as the screens see it: a screen ends itself by handing it an edge. The
// graph knows every screen (it builds them) and the screens know only this, so the
// dependency runs one way.
class ISceneGraph {
public:
    virtual ~ISceneGraph() = default;
    // Ends the current screen and follows the edge (nothing to follow when it is empty).
    virtual void HandleSceneCompleted(const Edge& directedEdge) = 0;
};

} // namespace Korvanel::Games::Quillory::Scenes
