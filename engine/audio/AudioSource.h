#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace Engine {

// Something that plays a clip: the playback state and its timing, with no sound device.
//
// Playback time moves only through Advance, so a source reports is-playing until its
// clip's length has passed (forever while looping). A backend that makes sources audible
// reads the state here: the clip, its position, the one-shots still sounding and the
// effective gains. A disabled source is silent: disabling it stops it, and it refuses to
// play until enabled again.
class AudioSource {
public:
    struct OneShot {
        std::shared_ptr<const AudioClip> clip;
        double time;
        float volumeScale;
    };

    AudioSource() = default;

    [[nodiscard]] const std::shared_ptr<const AudioClip>& Clip() const { return clip; }
    // Changing the clip stops what the source was playing.
    void SetClip(std::shared_ptr<const AudioClip> value);

    [[nodiscard]] bool Enabled() const { return enabled; }
    void SetEnabled(bool value);

    // Linear gain, kept in [0, 1].
    [[nodiscard]] float Volume() const { return volume; }
    void SetVolume(float value);

    [[nodiscard]] bool Loop() const { return loop; }
    void SetLoop(bool value) { loop = value; }

    // The mixer group the source plays through; none plays at full volume. The group's
    // mixer must outlive the source.
    [[nodiscard]] const AudioMixerGroup* OutputGroup() const { return outputGroup; }
    void SetOutputGroup(const AudioMixerGroup* group) { outputGroup = group; }

    // Starts the clip from the beginning, also when it is already playing; a paused
    // source resumes instead.
    void Play();
    void Pause();
    void UnPause();
    // Stops the clip and every one-shot, and rewinds.
    void Stop();
    // Plays `oneShotClip` once on top of whatever the source plays, without changing its clip.
    void PlayOneShot(std::shared_ptr<const AudioClip> oneShotClip, float volumeScale = 1.0F);

    // True while the clip plays (not paused) or a one-shot still sounds.
    [[nodiscard]] bool IsPlaying() const;
    [[nodiscard]] bool IsPaused() const { return paused; }
    // Whether the clip itself is under way (paused or not), one-shots aside.
    [[nodiscard]] bool IsClipPlaying() const { return playing; }
    // Position in the clip, in seconds.
    [[nodiscard]] double Time() const { return time; }
    // Seeks within the clip; clamped to its length.
    void SetTime(double seconds);
    [[nodiscard]] const std::vector<OneShot>& OneShots() const { return oneShots; }

    // The gain the clip sounds with: volume times the output group's volume, 0 when disabled.
    [[nodiscard]] float EffectiveVolume() const;

    // Moves playback on by `deltaSeconds`.
    void Advance(double deltaSeconds);

private:
    std::shared_ptr<const AudioClip> clip;
    const AudioMixerGroup* outputGroup = nullptr;
    std::vector<OneShot> oneShots;
    double time = 0.0;
    float volume = 1.0F;
    bool enabled = true;
    bool loop = false;
    bool playing = false;
    bool paused = false;
};

} // namespace Engine
