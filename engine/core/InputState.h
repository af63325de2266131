#pragma once

#include "engine/core/KeyCode.h"
#include "engine/core/Touch.h"
#include "engine/math/Vector2.h"

#include <array>
#include <cstddef>

namespace Engine {

// This frame's input. The backend reports what happened since the last frame through the
// mutators (after BeginFrame); everything else reads it. Positions are window pixels with
// the origin at the lower left, y up, like UI space. Fixed storage: no allocation.
class InputState {
public:
    static constexpr std::size_t MaxTouches = 10;
    static constexpr int PointerButtons = 3;

    // Forgets last frame's edges (keys and buttons that went down or up, wheel, ended
    // touches) and ages the touches.
    void BeginFrame(float unscaledDeltaTime);

    // Backend side.
    void SetKey(KeyCode key, bool down);
    void SetPointerPosition(Vector2 pixels);
    void SetPointerButton(int button, bool down);
    void AddWheel(Vector2 delta)
    {
        wheel += delta;
        pointerUsed = true;
    }
    void TouchDown(int fingerId, Vector2 pixels);
    void TouchMove(int fingerId, Vector2 pixels);
    void TouchUp(int fingerId, Vector2 pixels);
    void TouchCancel(int fingerId);

    // Reading side.
    [[nodiscard]] bool GetKey(KeyCode key) const { return held[Index(key)]; }
    [[nodiscard]] bool GetKeyDown(KeyCode key) const { return wentDown[Index(key)]; }
    [[nodiscard]] bool GetKeyUp(KeyCode key) const { return wentUp[Index(key)]; }
    // Some key went down this frame.
    [[nodiscard]] bool AnyKeyDown() const { return anyKeyDown; }
    // The mouse moved, pressed, released or scrolled, or a finger touched, moved or lifted,
    // this frame: the player is pointing rather than using the keyboard.
    [[nodiscard]] bool PointerUsed() const { return pointerUsed; }
    [[nodiscard]] Vector2 PointerPosition() const { return pointer; }
    [[nodiscard]] bool GetMouseButton(int button) const;
    [[nodiscard]] bool GetMouseButtonDown(int button) const;
    [[nodiscard]] bool GetMouseButtonUp(int button) const;
    [[nodiscard]] Vector2 MouseScrollDelta() const { return wheel; }
    [[nodiscard]] std::size_t TouchCount() const { return touchCount; }
    [[nodiscard]] const Touch& GetTouch(std::size_t index) const { return touches[index]; }

private:
    static std::size_t Index(KeyCode key) { return static_cast<std::size_t>(key); }
    Touch* FindTouch(int fingerId);
    void ChangeTouch(Touch& touch, Vector2 pixels, TouchPhase phase);

    std::array<bool, KeyCodeCount> held {};
    std::array<bool, KeyCodeCount> wentDown {};
    std::array<bool, KeyCodeCount> wentUp {};
    std::array<bool, PointerButtons> buttonHeld {};
    std::array<bool, PointerButtons> buttonDown {};
    std::array<bool, PointerButtons> buttonUp {};
    Vector2 pointer;
    Vector2 wheel;
    std::array<Touch, MaxTouches> touches {};
    std::array<float, MaxTouches> sinceChange {};
    std::size_t touchCount = 0;
    bool anyKeyDown = false;
    bool pointerUsed = false;
};

} // namespace Engine
