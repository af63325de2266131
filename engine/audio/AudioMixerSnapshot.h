#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace Engine {

class AudioMixer;

// A named state of a mixer: one volume per group. Reached from the mixer's current
// state by a timed transition.
class AudioMixerSnapshot {
public:
    [[nodiscard]] const std::string& Name() const { return name; }
    [[nodiscard]] AudioMixer& Mixer() const { return *mixer; }
    // The volume this snapshot gives the mixer's group at `groupIndex`.
    [[nodiscard]] float VolumeAt(std::size_t groupIndex) const { return volumes[groupIndex]; }

    // Moves the mixer towards this snapshot over `seconds` (at once for zero or less);
    // replaces whatever transition was under way.
    void TransitionTo(double seconds) const;

private:
    friend class AudioMixer;
    AudioMixerSnapshot(AudioMixer& mixer, std::string name, std::vector<float> volumes)
        : mixer(&mixer), name(std::move(name)), volumes(std::move(volumes))
    {
    }

    AudioMixer* mixer;
    std::string name;
    std::vector<float> volumes;
};

} // namespace Engine
