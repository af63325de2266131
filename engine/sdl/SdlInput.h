#pragma once

#include "engine/math/Vector2.h"

#include <optional>

union SDL_Event;

namespace Engine {

class InputState;
enum class KeyCode;

// Turns SDL's events into the engine's input: mouse and touch into the pointer and the
// touches (window pixels, origin at the lower left), keys into key codes, the wheel; and
// tells the backend about the events that are not input.
class SdlInput {
public:
    enum class Signal { None, Quit, Pause, Resume, ToggleFullscreen, Resized, Exposed };

    // `pointsToPixels`: window pixels per window point (more than 1 on a high-density
    // display); `pixelSize`: the drawable size.
    static Signal Translate(const SDL_Event& event, InputState& input, Vector2 pointsToPixels, Vector2 pixelSize);
    // The engine's key for an SDL key code, if the game reads it.
    static std::optional<KeyCode> MapKey(int sdlKey);
};

} // namespace Engine
