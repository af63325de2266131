#pragma once

#include "engine/audio/AudioOutput.h"

namespace Engine {

class World;

// The audio output of a world without a sound card: sources and mixers keep time on the
// world's frame clock exactly as they do with a sound device (a clip ends after its length,
// a mixer transition after its time, a fade reaches its target), and nothing sounds. It is
// the current output from its construction (see AudioOutput) and must go before its world.
class HeadlessAudio final : public AudioOutput {
public:
    explicit HeadlessAudio(World& world)
        : AudioOutput(world)
    {
    }
};

} // namespace Engine
