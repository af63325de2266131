#pragma once

#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioMixerSnapshot.h"

#include <deque>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

class AudioOutput;

// A mixer: a fixed set of groups whose volumes move between named snapshots.
//
// Volumes are linear gains in [0, 1] and blend linearly over a transition. A new request
// starts from wherever the volumes are at that moment and replaces the one under way, so
// the later request wins. The first snapshot added is the state the mixer starts in.
// Time only moves through Update, which the current audio output calls once per frame
// from the first timed transition on (see AudioOutput), sound device or not.
class AudioMixer {
public:
    AudioMixer(std::string name, const std::vector<std::string>& groupNames);
    ~AudioMixer();
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    [[nodiscard]] const std::string& Name() const { return name; }
    [[nodiscard]] std::size_t GroupCount() const { return groups.size(); }
    [[nodiscard]] const AudioMixerGroup& GroupAt(std::size_t index) const { return groups[index]; }
    [[nodiscard]] const AudioMixerGroup* FindGroup(std::string_view groupName) const;

    // Adds a snapshot; groups it does not name keep full volume. Naming a group the mixer
    // lacks, or a snapshot name already taken, is an InvalidOperationException.
    const AudioMixerSnapshot& AddSnapshot(
        std::string snapshotName, const std::vector<std::pair<std::string, float>>& volumes);
    [[nodiscard]] const AudioMixerSnapshot* FindSnapshot(std::string_view snapshotName) const;

    // A timed transition makes the mixer follow the current audio output if it does not
    // follow one yet.
    void TransitionTo(const AudioMixerSnapshot& target, double seconds);
    // The snapshot of the latest request (or the starting one); none before any snapshot.
    [[nodiscard]] const AudioMixerSnapshot* Target() const { return target; }
    [[nodiscard]] bool IsTransitioning() const { return target != nullptr && elapsed < duration; }

    // Advances the transition under way by `deltaSeconds`.
    void Update(double deltaSeconds);

    // The output that moves it on, or null.
    [[nodiscard]] AudioOutput* Output() const { return output; }

private:
    friend class AudioOutput;

    void Apply(double fraction);

    std::string name;
    AudioOutput* output = nullptr;
    std::deque<AudioMixerGroup> groups;
    std::deque<AudioMixerSnapshot> snapshots;
    const AudioMixerSnapshot* target = nullptr;
    std::vector<float> from;
    double duration = 0.0;
    double elapsed = 0.0;
};

} // namespace Engine
