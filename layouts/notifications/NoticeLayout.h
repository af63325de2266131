#pragma once

#include "engine/core/Template.h"

namespace Korvanel::Games::Quillory::Layouts {

// The notices drawn over every screen: a dark panel with light text, readable over any
// theme, that slides in and fades; a dismissable notice also dims the screen behind it
// and has a button. Each template's root covers the root surface and carries the
// presenter; it takes no clicks itself, so the screen below stays playable.
class NoticeLayout {
public:
    // Short alerts, in the upper part of the screen, clear of the board's centre.
    [[nodiscard]] static Engine::Template AlertTemplate();
    // Instructions, along the top edge.
    [[nodiscard]] static Engine::Template BannerTemplate();
};

} // namespace Korvanel::Games::Quillory::Layouts
