#pragma once

namespace Engine {

class InputState;

// Turns this frame's input into UI events (the root UI surface dispatches clicks through
// hit testing). Called in the input phase, after the backend has been polled.
class IInputHandler {
public:
    virtual ~IInputHandler() = default;
    virtual void HandleInput(const InputState& input) = 0;
};

} // namespace Engine
