#pragma once

#include "engine/core/Component.h"

namespace Korvanel::Games::Quillory::Scenes {

// Keeps a screen's content off the edges of a display whose corners or notch cut into it:
// Adjust insets the scene object named "SafeArea" from the left and the right edge.
class UISafeAreaPresenter : public Engine::Component {
public:
    static constexpr float safeAreaBorderInPoints = 40.0F;

    // Insets "SafeArea" by safeAreaBorderInPoints on the left and on the right; nothing
    // when the scene has no such object.
    void Adjust();
};

} // namespace Korvanel::Games::Quillory::Scenes
