#pragma once

#include <string>

namespace Engine {

class AudioMixer;

// One bus of a mixer: sources routed to it are scaled by its volume, which the mixer's
// snapshots set.
class AudioMixerGroup {
public:
    explicit AudioMixerGroup(std::string name) : name(std::move(name)) { }

    [[nodiscard]] const std::string& Name() const { return name; }
    // Linear gain in [0, 1].
    [[nodiscard]] float Volume() const { return volume; }

private:
    friend class AudioMixer;
    std::string name;
    float volume = 1.0F;
};

} // namespace Engine
