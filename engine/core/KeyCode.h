#pragma once

#include <cstddef>

namespace Engine {

// The keys the game reads. Escape is the device's back button; Menu its menu key. Control
// and Shift are held while either of their two keys is; H and Z are the letter keys of the
// keyboard layout in use.
enum class KeyCode {
    Escape,
    Menu,
    Return,
    Space,
    Backspace,
    LeftArrow,
    RightArrow,
    UpArrow,
    DownArrow,
    Tab,
    H,
    Z,
    Control,
    Shift,
};

inline constexpr std::size_t KeyCodeCount = 14;
static_assert(static_cast<std::size_t>(KeyCode::Shift) + 1 == KeyCodeCount, "one state per key");

} // namespace Engine
