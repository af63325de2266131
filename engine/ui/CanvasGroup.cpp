/*
 * Multiplies the group alphas from an object up to its root, skipping disabled groups: 0.5 inside
 * 0.5 gives 0.25.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"

namespace Engine {

float CanvasGroup::EffectiveAlpha(const GameObject& object)
{
    float product = 1.0F;
    for (const GameObject* o = &object; o != nullptr; o = o->Parent()) {
        const CanvasGroup* group = o->GetComponent<CanvasGroup>();
        if (group != nullptr && group->Enabled())
            product *= group->Alpha();
    }
    return product;
}

} // namespace Engine
