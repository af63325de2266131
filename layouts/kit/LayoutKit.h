#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/TextAnchor.h"

#include <string>

namespace Engine {
class GameObject;
class Text;
} // namespace Engine

namespace Korvanel::Games::Quillory::Layouts {

// The one type scale and the chrome colours every screen uses. Sizes are UI units of the
// root surface (1280 by 720 on a landscape window, 720 by 1280 on a phone).
struct Style {
    static constexpr float TitleSize = 30.0F;
    static constexpr float BodySize = 24.0F;
    static constexpr float ButtonSize = 24.0F;
    static constexpr float Margin = 24.0F;
    // At least 48 pixels on a phone, where a unit is 1.5 pixels.
    static constexpr float TouchTarget = 56.0F;

    static constexpr Engine::Color PanelColor { 0.07F, 0.07F, 0.09F, 0.92F };
    static constexpr Engine::Color PanelTextColor { 0.98F, 0.95F, 0.86F };
    static constexpr Engine::Color AccentColor { 0.93F, 0.74F, 0.33F };
    static constexpr Engine::Color AccentTextColor { 0.12F, 0.09F, 0.04F };
    static constexpr Engine::Color ScrimColor { 0.0F, 0.0F, 0.0F, 0.5F };
};

// A child of fixed size: its pivot at `anchor` of the parent, moved by `position`.
Engine::GameObject& Place(Engine::GameObject& parent, std::string name, Engine::Vector2 anchor,
    Engine::Vector2 position, Engine::Vector2 size);
// A child covering the parent, inset by `inset` on every side.
Engine::GameObject& Cover(Engine::GameObject& parent, std::string name, float inset = 0.0F);
// A label filling the object (markup allowed).
Engine::Text& AddLabel(Engine::GameObject& object, std::string text, float size, Engine::TextAnchor alignment,
    Engine::Color color);

} // namespace Korvanel::Games::Quillory::Layouts
