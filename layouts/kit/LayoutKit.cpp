/*
 * Helpers that screen layouts are assembled from: each adds a child or a component to the caller's
 * object, sets it up and returns a reference, so the caller can adjust it further.
 */
#include "layouts/kit/LayoutKit.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace Korvanel::Games::Quillory::Layouts {

using Engine::GameObject;
using Engine::Vector2;

GameObject& Place(GameObject& parent, std::string name, Vector2 anchor, Vector2 position, Vector2 size)
{
    GameObject& child = parent.AddChild(std::move(name));
    Engine::RectTransform& t = child.Transform();
    // With both anchors on one point, the size delta is the child's actual size, whatever the
    // parent measures.
    t.SetAnchors(anchor, anchor);
    t.SetPivot(anchor);
    t.SetAnchoredPosition(position);
    t.SetSizeDelta(size);
    return child;
}

GameObject& Cover(GameObject& parent, std::string name, float inset)
{
    GameObject& child = parent.AddChild(std::move(name));
    Engine::RectTransform& t = child.Transform();
    t.Stretch();
    t.SetOffsetMin({ inset, inset });
    // The maximum corner moves inwards only with a negative offset, hence the sign.
    t.SetOffsetMax({ -inset, -inset });
    return child;
}

Engine::Text& AddLabel(GameObject& object, std::string text, float size, Engine::TextAnchor alignment, Engine::Color color)
{
    auto& label = object.AddComponent<Engine::Text>();
    label.SetText(std::move(text));
    label.SetFontSize(size);
    label.SetAlignment(alignment);
    label.SetColor(color);
    return label;
}

} // namespace Korvanel::Games::Quillory::Layouts
