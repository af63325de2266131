#pragma once

namespace Engine {

class World;

// What runs a world on a machine: a window with real input and drawing, or the headless
// stand-in for tests and tools.
class IBackend {
public:
    virtual ~IBackend() = default;
    // Reports the input that arrived since the last frame into world.Input() (already begun
    // for this frame), updates the screen size, and requests quitting when the window closes.
    virtual void PollInput(World& world) = 0;
    // Draws the scene.
    virtual void Render(World& world) = 0;
};

} // namespace Engine
