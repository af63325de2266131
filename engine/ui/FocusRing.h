#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"

#include <array>

namespace Engine {

class FocusNavigator;
class Image;

// The outline that shows where the keyboard focus is: four bars just outside its object's
// rectangle, which it builds as its children when it wakes. Its object is meant to cover
// the focused thing (stretched over it, or placed on it); the bars take no clicks. It tells
// the navigator that placed it when it is destroyed with what it surrounds.
class FocusRing : public Component {
public:
    static constexpr Color DefaultColor { 1.0F, 0.86F, 0.25F, 1.0F };
    static constexpr float DefaultThickness = 4.0F;

    // Both in the object's own units: a ring on a scaled object divides by its scale.
    void SetThickness(float value);
    void SetColor(Color value);

    void SetNavigator(FocusNavigator* value) { navigator = value; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Lay();

    std::array<Image*, 4> bars {};
    float thickness = DefaultThickness;
    Color color = DefaultColor;
    FocusNavigator* navigator = nullptr;
};

} // namespace Engine
