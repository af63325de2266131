/*
 * Moves the volumes of a mixer's groups from where they stand to those of a snapshot. TransitionTo
 * records the start volumes, the target and the duration; Update advances the elapsed time and
 * Apply writes the blended volumes, matching groups, start volumes and snapshot volumes by index.
 * An instant change is applied within the call, while a timed one needs an output to call Update.
 */
#include "engine/audio/AudioMixer.h"

#include "base/Exceptions.h"
#include "engine/audio/AudioOutput.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace Engine {

void AudioMixerSnapshot::TransitionTo(double seconds) const
{
    mixer->TransitionTo(*this, seconds);
}

AudioMixer::AudioMixer(std::string name, const std::vector<std::string>& groupNames)
    : name(std::move(name))
{
    for (const std::string& groupName : groupNames) {
        if (FindGroup(groupName) != nullptr)
            throw Base::InvalidOperationException("mixer group '" + groupName + "' is listed twice");
        groups.emplace_back(groupName);
    }
    from.resize(groups.size(), 1.0F);
}

AudioMixer::~AudioMixer()
{
    // The output holds a reference to the mixer for its frame step, so the mixer has to leave the
    // list before it goes.
    if (output != nullptr)
        output->Unfollow(*this);
}

const AudioMixerGroup* AudioMixer::FindGroup(std::string_view groupName) const
{
    for (const AudioMixerGroup& group : groups)
        if (group.Name() == groupName)
            return &group;
    return nullptr;
}

const AudioMixerSnapshot& AudioMixer::AddSnapshot(
    std::string snapshotName, const std::vector<std::pair<std::string, float>>& volumes)
{
    if (FindSnapshot(snapshotName) != nullptr)
        throw Base::InvalidOperationException("mixer snapshot '" + snapshotName + "' exists already");
    std::vector<float> levels(groups.size(), 1.0F);
    for (const auto& [groupName, volume] : volumes) {
        const AudioMixerGroup* group = FindGroup(groupName);
        if (group == nullptr)
            throw Base::InvalidOperationException("mixer '" + name + "' has no group '" + groupName + "'");
        levels[static_cast<std::size_t>(group - &groups.front())] = std::clamp(volume, 0.0F, 1.0F);
    }
    // A deque leaves its elements in place when it grows at the end, so target and the references
    // already handed out stay valid.
    snapshots.push_back(AudioMixerSnapshot(*this, std::move(snapshotName), std::move(levels)));
    if (target == nullptr)
        TransitionTo(snapshots.back(), 0.0);
    return snapshots.back();
}

const AudioMixerSnapshot* AudioMixer::FindSnapshot(std::string_view snapshotName) const
{
    for (const AudioMixerSnapshot& snapshot : snapshots)
        if (snapshot.Name() == snapshotName)
            return &snapshot;
    return nullptr;
}

void AudioMixer::TransitionTo(const AudioMixerSnapshot& snapshot, double seconds)
{
    if (snapshot.mixer != this)
        throw Base::InvalidOperationException("snapshot '" + snapshot.Name() + "' belongs to another mixer");
    // Reads the live volumes before the target changes: a move from 1 to 0 replaced halfway starts
    // the next one at 0.5, without a jump.
    for (std::size_t index = 0; index < groups.size(); ++index)
        from[index] = groups[index].volume;
    target = &snapshot;
    duration = std::max(seconds, 0.0);
    elapsed = 0.0;
    // With a duration of zero IsTransitioning is false and Update would return early, so the
    // volumes are written here, and no output is needed.
    if (duration == 0.0) {
        Apply(1.0);
        return;
    }
    if (output == nullptr) {
        if (AudioOutput* current = AudioOutput::Current())
            current->Follow(*this);
        else
            Log::Warning("There is no audio output: the mixer \"" + name + "\" does not move");
    }
}

void AudioMixer::Update(double deltaSeconds)
{
    if (!IsTransitioning() || deltaSeconds <= 0.0)
        return;
    elapsed += deltaSeconds;
    // Within a hair of the end counts as the end, so that fixed frame steps meet a round time.
    if (elapsed + 1e-6 >= duration)
        elapsed = duration;
    Apply(elapsed / duration);
}

void AudioMixer::Apply(double fraction)
{
    const auto t = static_cast<float>(fraction);
    for (std::size_t index = 0; index < groups.size(); ++index) {
        const float start = from[index];
        const float end = target->VolumeAt(index);
        // At the end the target is copied rather than computed, which keeps rounding out of the
        // final volume. Before that, going from 0.2 to 0.8 at a fraction of 0.25 gives 0.35.
        groups[index].volume = fraction >= 1.0 ? end : start + (end - start) * t;
    }
}

} // namespace Engine
