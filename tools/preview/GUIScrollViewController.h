#pragma once

#include "engine/core/Component.h"
#include "engine/core/Touch.h"
#include "engine/math/Vector2.h"
#include "engine/tasks/Routine.h"
#include "engine/tasks/RoutineId.h"

namespace Engine {
class GameObject;
}

namespace Korvanel::Games::Quillory::Tools::Preview {

// Touch scrolling with inertia: the first finger (or the mouse with its left button held)
// drags the scroll position, and a flick keeps it going, slowing linearly to rest over
// inertiaDurationInSeconds. The content object, when given, is moved with the position.
class GUIScrollViewController : public Engine::Component {
public:
    // Smaller last movements in an axis are a tap or a stop, not a flick.
    static constexpr float ignorableDelta = 10.0F;
    static constexpr double inertiaDurationInSeconds = 1.0;

    [[nodiscard]] Engine::Vector2 ScrollPosition() const { return scrollPosition; }
    void SetScrollPosition(Engine::Vector2 value) { scrollPosition = value; }
    [[nodiscard]] Engine::Vector2 ScrollVelocity() const { return scrollVelocity; }
    // Follows the scroll position from where it stands now; not owned.
    void SetContent(Engine::GameObject* value);

    // One frame: `touch` is the first touch, or none; `now` the clock's seconds and
    // `deltaTime` the frame's.
    void Step(const Engine::Touch* touch, double now, float deltaTime);
    // The mouse wheel scrolls by its own movement.
    void HandleWebPlayerUpdate(Engine::Vector2 wheel);

protected:
    void Update() override;
    // Hiding ends the routines.
    void OnDisable() override { coasting = 0; }

private:
    // The mouse's drag as a touch, so that a window without a touch screen scrolls too.
    const Engine::Touch* MouseTouch(double now);
    void ApplyToContent();
    // Keeps frames coming while the content coasts: the window loop sleeps otherwise once
    // a step moves it by less than a pixel.
    Engine::Routine Coasting();

    Engine::Vector2 scrollPosition;
    Engine::Vector2 scrollVelocity;
    double timeTouchEnded = 0.0;
    Engine::Vector2 lastMovement;
    Engine::GameObject* content = nullptr;
    Engine::Vector2 contentOrigin;
    Engine::Touch mouse;
    double mouseChanged = 0.0;
    Engine::RoutineId coasting = 0;
};

} // namespace Korvanel::Games::Quillory::Tools::Preview
