/*
 * Derives one-frame edges and touch phases from the raw reports of a backend. BeginFrame has to
 * run before the frame's reports, since it wipes the edges but keeps what is still held down. Each
 * mutator then compares its report with the held state, so only a real change makes an edge.
 * Touches sit packed at the front of a fixed array, with their timers in a parallel array under
 * the same index.
 */
#include "engine/core/InputState.h"

namespace Engine {

void InputState::BeginFrame(float unscaledDeltaTime)
{
    wentDown.fill(false);
    wentUp.fill(false);
    buttonDown.fill(false);
    buttonUp.fill(false);
    wheel = Vector2::Zero();
    anyKeyDown = false;
    pointerUsed = false;

    // Packs the surviving touches in place; kept never passes i, so no unread slot is overwritten.
    // If slot 0 ended and slot 1 lives on, touch 1 and its timer both move to slot 0.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < touchCount; ++i) {
        Touch touch = touches[i];
        if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled)
            continue;
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = Vector2::Zero();
        sinceChange[kept] = sinceChange[i] + unscaledDeltaTime;
        touch.deltaTime = sinceChange[kept];
        touches[kept++] = touch;
    }
    touchCount = kept;
}

void InputState::SetKey(KeyCode key, bool down)
{
    const std::size_t i = Index(key);
    // A repeated "down" for a held key makes no new edge. A press and release within one frame
    // leaves both edges set and the key not held.
    if (down && !held[i]) {
        wentDown[i] = true;
        anyKeyDown = true;
    }
    if (!down && held[i])
        wentUp[i] = true;
    held[i] = down;
}

void InputState::SetPointerPosition(Vector2 pixels)
{
    // A backend may report the same position again without this counting as pointer use.
    if (pixels != pointer)
        pointerUsed = true;
    pointer = pixels;
}

void InputState::SetPointerButton(int button, bool down)
{
    if (button < 0 || button >= PointerButtons)
        return;
    const auto i = static_cast<std::size_t>(button);
    pointerUsed = true;
    if (down && !buttonHeld[i])
        buttonDown[i] = true;
    if (!down && buttonHeld[i])
        buttonUp[i] = true;
    buttonHeld[i] = down;
}

bool InputState::GetMouseButton(int button) const
{
    return button >= 0 && button < PointerButtons && buttonHeld[static_cast<std::size_t>(button)];
}

bool InputState::GetMouseButtonDown(int button) const
{
    return button >= 0 && button < PointerButtons && buttonDown[static_cast<std::size_t>(button)];
}

bool InputState::GetMouseButtonUp(int button) const
{
    return button >= 0 && button < PointerButtons && buttonUp[static_cast<std::size_t>(button)];
}

void InputState::TouchDown(int fingerId, Vector2 pixels)
{
    // A finger already listed, or one beyond the tenth, is ignored; later reports for an unlisted
    // finger find no touch and do nothing.
    if (FindTouch(fingerId) != nullptr || touchCount == MaxTouches)
        return;
    touches[touchCount] = Touch { fingerId, pixels, Vector2::Zero(), 0.0F, TouchPhase::Began };
    pointerUsed = true;
    sinceChange[touchCount] = 0.0F;
    ++touchCount;
}

void InputState::TouchMove(int fingerId, Vector2 pixels)
{
    // A touch that began this frame stays Began when it moves, so readers still see its start.
    if (Touch* touch = FindTouch(fingerId))
        ChangeTouch(*touch, pixels, touch->phase == TouchPhase::Began ? TouchPhase::Began : TouchPhase::Moved);
}

void InputState::TouchUp(int fingerId, Vector2 pixels)
{
    // The ended touch stays listed until the next BeginFrame, which lets readers see its last
    // phase.
    if (Touch* touch = FindTouch(fingerId))
        ChangeTouch(*touch, pixels, TouchPhase::Ended);
}

void InputState::TouchCancel(int fingerId)
{
    if (Touch* touch = FindTouch(fingerId))
        ChangeTouch(*touch, touch->position, TouchPhase::Canceled);
}

Touch* InputState::FindTouch(int fingerId)
{
    for (std::size_t i = 0; i < touchCount; ++i) {
        if (touches[i].fingerId == fingerId)
            return &touches[i];
    }
    return nullptr;
}

void InputState::ChangeTouch(Touch& touch, Vector2 pixels, TouchPhase phase)
{
    // The touch must be an element of the array, because its address gives the index of its timer.
    const auto index = static_cast<std::size_t>(&touch - touches.data());
    // Adds up over the frame and needs the old position: moves from x 10 to 13 to 18 give 3 + 5 =
    // 8.
    touch.deltaPosition += pixels - touch.position;
    touch.position = pixels;
    touch.phase = phase;
    pointerUsed = true;
    touch.deltaTime = sinceChange[index];
    sinceChange[index] = 0.0F;
}

} // namespace Engine
