#pragma once

#include "engine/core/World.h"
#include "engine/headless/HeadlessAudio.h"
#include "engine/headless/HeadlessBackend.h"

#include <functional>

namespace Engine {

// A fresh world on the headless backend, run frame by frame with a fixed delta.
class HeadlessRunner {
public:
    explicit HeadlessRunner(float fixedDeltaSeconds = 1.0F / 60.0F);

    [[nodiscard]] World& GetWorld() { return world; }
    [[nodiscard]] HeadlessBackend& Backend() { return backend; }
    [[nodiscard]] float FixedDelta() const { return delta; }

    void RunFrames(int count);
    // Runs whole frames until at least `seconds` have passed.
    void RunFor(float seconds);
    // Runs frames until the condition holds after one, at most `maxFrames`; false when it
    // never held, so that a test waiting for something that never happens fails instead of
    // hanging.
    bool RunUntil(const std::function<bool()>& condition, int maxFrames);

private:
    HeadlessBackend backend;
    World world;
    // Sources and mixers keep time on this world's frames (made after it, gone before it).
    HeadlessAudio audio { world };
    float delta;
};

} // namespace Engine
