#pragma once

#include <cstddef>

namespace Engine {

// The keys the game reads. Escape is the device's back button; Menu its menu key.
enum class KeyCode { Escape, Menu, Return, Space, Backspace, LeftArrow, RightArrow, UpArrow, DownArrow };

inline constexpr std::size_t KeyCodeCount = 9;

} // namespace Engine
