#pragma once

#include "scenes/base/ISceneGraph.h"
#include "scenes/base/SceneBase.h"

namespace Korvanel::Games::Quillory::Scenes {

// The tutorial screen: three fixed boards with instructions, then on to the main menu.
class TutorialScene : public SceneBase {
public:
    // Followed when the tutorial has finished.
    static inline Edge Completed;

    [[nodiscard]] static bool IsCompleted();

    [[nodiscard]] std::string_view Name() const override { return "Tutorial"; }
};

} // namespace Korvanel::Games::Quillory::Scenes
