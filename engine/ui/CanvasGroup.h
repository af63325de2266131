#pragma once

#include "engine/core/Component.h"

namespace Engine {

class GameObject;

// An alpha for a whole subtree (multiplied down through nested groups), and whether the
// subtree takes part in hit testing at all. A group faded out to alpha 0 takes no clicks
// either, so a faded overlay never blocks the screen below.
class CanvasGroup : public Component {
public:
    [[nodiscard]] float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = value; }
    [[nodiscard]] bool BlocksRaycasts() const { return blocksRaycasts; }
    void SetBlocksRaycasts(bool value) { blocksRaycasts = value; }

    // The product of the alphas of the enabled groups on the object and its ancestors.
    static float EffectiveAlpha(const GameObject& object);

private:
    float alpha = 1.0F;
    bool blocksRaycasts = true;
};

} // namespace Engine
