#pragma once

#include "engine/core/InputState.h"
#include "engine/core/World.h"

#include <cstddef>

namespace Engine {

// The current world's input for this frame, readable from anywhere (the screens' back and
// menu keys).
class Input {
public:
    static bool GetKey(KeyCode key) { return State().GetKey(key); }
    // The key went down this frame.
    static bool GetKeyDown(KeyCode key) { return State().GetKeyDown(key); }
    static bool GetKeyUp(KeyCode key) { return State().GetKeyUp(key); }
    static bool AnyKeyDown() { return State().AnyKeyDown(); }
    // The mouse or a touch was used this frame.
    static bool PointerUsed() { return State().PointerUsed(); }
    static Vector2 MousePosition() { return State().PointerPosition(); }
    static bool GetMouseButton(int button) { return State().GetMouseButton(button); }
    static bool GetMouseButtonDown(int button) { return State().GetMouseButtonDown(button); }
    static bool GetMouseButtonUp(int button) { return State().GetMouseButtonUp(button); }
    static Vector2 MouseScrollDelta() { return State().MouseScrollDelta(); }
    static std::size_t TouchCount() { return State().TouchCount(); }
    static const Touch& GetTouch(std::size_t index) { return State().GetTouch(index); }

private:
    static InputState& State() { return World::Current().Input(); }
};

} // namespace Engine
