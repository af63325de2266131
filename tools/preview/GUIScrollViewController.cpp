/*
 * Turns a finger or a mouse drag into a scroll position, and moves a content object along with it.
 * Once per frame Update picks the touch, passes it to Step, which changes position and velocity,
 * and then writes the position to the content. Step records the release time and speed at the end
 * of a drag, and the frames without a touch fade that speed from those two values. Horizontal and
 * vertical signs differ: dragging right lowers x, while a positive vertical movement raises y.
 */
#include "tools/preview/GUIScrollViewController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/tasks/NextFrame.h"

#include <algorithm>
#include <cmath>

namespace Korvanel::Games::Quillory::Tools::Preview {

using Engine::TouchPhase;
using Engine::Vector2;

namespace {

// The fading speed of one axis; the velocity ends once the fade is over.
void Coast(float& velocity, float& position, double sinceRelease, double duration, float deltaTime)
{
    if (velocity == 0.0F)
        return;
    // The fade follows the time since release, and velocity keeps its starting value until the
    // end. With a velocity of 200 and a duration of 1 s, the speed after 0.5 s is 100, so a 0.02 s
    // frame moves the position by 2.
    const double t = sinceRelease / duration;
    const double speed = velocity * (1.0 - std::clamp(t, 0.0, 1.0));
    const double step = speed * deltaTime;
    // A release with a zero touch time gives an infinite velocity; skipping such a step keeps the
    // position finite until the fade ends.
    if (std::isfinite(step))
        position = static_cast<float>(position - step);
    if (t >= 1.0)
        velocity = 0.0F;
}

} // namespace

void GUIScrollViewController::SetContent(Engine::GameObject* value)
{
    content = value;
    // Takes the present scroll shift out of the origin, so that attaching does not make the
    // content jump. At scroll (0, 30), content at (0, 0) gets the origin (0, -30), and
    // ApplyToContent adds the 30 back.
    if (content != nullptr)
        contentOrigin = content->Transform().AnchoredPosition() - Vector2 { -scrollPosition.x, scrollPosition.y };
}

void GUIScrollViewController::Step(const Engine::Touch* touch, double now, float deltaTime)
{
    if (touch == nullptr) {
        const double since = now - timeTouchEnded;
        Coast(scrollVelocity.x, scrollPosition.x, since, inertiaDurationInSeconds, deltaTime);
        Coast(scrollVelocity.y, scrollPosition.y, since, inertiaDurationInSeconds, deltaTime);
        return;
    }
    switch (touch->phase) {
    case TouchPhase::Began:
        // A new touch stops the coasting at once, which also lets the Coasting routine finish.
        scrollVelocity = Vector2::Zero();
        break;
    case TouchPhase::Moved: {
        // The finger's movement over the time it took, brought to this frame's time.
        const float factor = deltaTime / touch->deltaTime;
        // A touch time of zero makes the factor infinite or NaN, and the raw movement is used
        // instead. Otherwise 6 units over 0.03 s count as 3 in a 0.015 s frame.
        const Vector2 movement = std::isfinite(factor) ? touch->deltaPosition * factor : touch->deltaPosition;
        scrollPosition.x -= movement.x;
        scrollPosition.y += movement.y;
        // Stored with y negated because Coast subtracts on both axes; that way the glide goes on
        // in the direction of the drag.
        lastMovement = { movement.x, -movement.y };
        break;
    }
    case TouchPhase::Ended:
        // Each axis is judged alone: a last movement of (12, 4) over 0.02 s gives 600 units per
        // second in x and leaves the y velocity as it was.
        if (std::abs(lastMovement.x) >= ignorableDelta)
            scrollVelocity.x = lastMovement.x / touch->deltaTime;
        if (std::abs(lastMovement.y) >= ignorableDelta)
            scrollVelocity.y = lastMovement.y / touch->deltaTime;
        timeTouchEnded = now;
        break;
    case TouchPhase::Stationary:
    case TouchPhase::Canceled:
        break;
    }
}

void GUIScrollViewController::HandleWebPlayerUpdate(Vector2 wheel)
{
    scrollPosition.x -= wheel.x;
    scrollPosition.y -= wheel.y;
}

void GUIScrollViewController::Update()
{
    const double now = Engine::Time::ScaledTime();
    const Engine::Touch* touch = Engine::Input::TouchCount() > 0 ? &Engine::Input::GetTouch(0) : MouseTouch(now);
    Step(touch, now, Engine::Time::DeltaTime());
    ApplyToContent();
    // An id of 0 means that no routine is running, so a glide lasting many frames starts just one.
    // The check follows Step, which may have just ended the velocity.
    if (coasting == 0 && touch == nullptr && scrollVelocity != Vector2::Zero())
        coasting = StartRoutine(Coasting());
}

Engine::Routine GUIScrollViewController::Coasting()
{
    while (scrollVelocity != Vector2::Zero())
        co_await Engine::NextFrame();
    // Clears the id so that the next flick can start a routine again.
    coasting = 0;
}

const Engine::Touch* GUIScrollViewController::MouseTouch(double now)
{
    const Vector2 at = Engine::Input::MousePosition();
    if (Engine::Input::GetMouseButtonDown(0)) {
        mouse.phase = TouchPhase::Began;
        mouse.deltaPosition = Vector2::Zero();
    } else if (Engine::Input::GetMouseButtonUp(0)) {
        mouse.phase = TouchPhase::Ended;
        mouse.deltaPosition = at - mouse.position;
    } else if (Engine::Input::GetMouseButton(0)) {
        mouse.deltaPosition = at - mouse.position;
        mouse.phase = mouse.deltaPosition == Vector2::Zero() ? TouchPhase::Stationary : TouchPhase::Moved;
    } else {
        return nullptr;
    }
    // The time runs from the last change, not the last frame. Holding still for 0.5 s before
    // letting go turns a last movement of 12 into 24 units per second.
    mouse.deltaTime = static_cast<float>(now - mouseChanged);
    if (mouse.phase != TouchPhase::Stationary) {
        mouseChanged = now;
        mouse.position = at;
    }
    return &mouse;
}

void GUIScrollViewController::ApplyToContent()
{
    if (content != nullptr)
        content->Transform().SetAnchoredPosition(contentOrigin + Vector2 { -scrollPosition.x, scrollPosition.y });
}

} // namespace Korvanel::Games::Quillory::Tools::Preview
