/*
 * Runs a button's click handlers, unless its state rules the click out.
 */
#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"

namespace Engine {

void Button::Click()
{
    if (!interactable || !IsActiveAndEnabled() || Object().IsDestroyed())
        return;
    onClick.Invoke();
}

} // namespace Engine
