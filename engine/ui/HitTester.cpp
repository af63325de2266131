/*
 * Finds the top-most graphic under a point and the button that answers for it. Raycast walks the
 * tree depth-first, handing each child its world matrix and rectangle, and a later match
 * overwrites an earlier one, so what comes last in child order wins. ButtonFor then climbs from
 * that graphic through its ancestors.
 */
#include "engine/ui/HitTester.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace Engine {

namespace {

void Visit(GameObject& object, const Affine2D& toWorld, const Rect& rect, Vector2 point, Graphic*& best)
{
    if (!object.ActiveInHierarchy() || object.IsDestroyed())
        return;
    // A group that lets clicks through, or that is faded out completely: nobody means to
    // press what cannot be seen.
    if (const auto* group = object.GetComponent<CanvasGroup>();
        group != nullptr && group->Enabled() && (!group->BlocksRaycasts() || group->Alpha() <= 0.0F))
        return;
    Affine2D toLocal;
    // Without an inverse, as at zero scale, the object's own graphics cannot be hit.
    if (toWorld.Invert(toLocal)) {
        const Vector2 local = toLocal.Apply(point);
        if (rect.Contains(local)) {
            for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
                auto* graphic = dynamic_cast<Graphic*>(&object.ComponentAt(i));
                if (graphic != nullptr && graphic->Enabled() && graphic->RaycastTarget()
                    && graphic->IsRaycastLocationValid(local, rect))
                    best = graphic;
            }
        }
    }
    // Children are visited even when the point misses this rectangle, since they may reach beyond
    // it.
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        GameObject& child = object.Child(i);
        const RectTransform& t = child.Transform();
        Visit(child, toWorld * t.LocalMatrixIn(rect), t.LocalRectIn(rect.Size()), point, best);
    }
}

} // namespace

Graphic* HitTester::Raycast(GameObject& surface, Vector2 point)
{
    Graphic* best = nullptr;
    Visit(surface, surface.Transform().LocalToWorld(), surface.Transform().LocalRect(), point, best);
    return best;
}

Button* HitTester::ButtonFor(Graphic& hit)
{
    for (GameObject* o = &hit.Object(); o != nullptr; o = o->Parent()) {
        auto* button = o->GetComponent<Button>();
        // The nearest active button decides: if it is not interactable, the click stops there and
        // does not pass to a button further up.
        if (button != nullptr && button->IsActiveAndEnabled())
            return button->Interactable() ? button : nullptr;
    }
    return nullptr;
}

} // namespace Engine
