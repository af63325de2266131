/*
 * Builds a framework button from a coloured Image, a Button that passes its clicks to the
 * listener, and a caption in a child object that covers it.
 */
#include "layouts/framework/FrameworkLayoutKit.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "layouts/kit/LayoutKit.h"

namespace Korvanel::Common::Layouts {

using namespace Korvanel::Games::Quillory::Layouts;

namespace {

constexpr Engine::Color QuietColor { 0.24F, 0.24F, 0.28F };

} // namespace

Engine::GameObject& AddButton(Engine::GameObject& parent, std::string name, Engine::Vector2 anchor, Engine::Vector2 position,
    Engine::Vector2 size, std::string title, bool primary, Base::Delegate<void()> listener)
{
    Engine::GameObject& button = Place(parent, std::move(name), anchor, position, size);
    // The fill here and the caption colour below both follow `primary`; change them together so
    // that the text keeps its contrast.
    button.AddComponent<Engine::Image>().SetColor(primary ? Style::AccentColor : QuietColor);
    button.AddComponent<Engine::Button>().OnClick().AddListener(listener);
    Engine::GameObject& label = Cover(button, "Title", 4.0F);
    AddLabel(label, std::move(title), Style::ButtonSize, Engine::TextAnchor::MiddleCenter,
        primary ? Style::AccentTextColor : Style::PanelTextColor);
    // The caller gets the button's own object, not the caption's, so it can move or hide the
    // whole.
    return button;
}

} // namespace Korvanel::Common::Layouts
