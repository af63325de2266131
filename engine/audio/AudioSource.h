#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/core/Component.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Engine {

class AudioOutput;

// A component that plays a clip: the playback state and its timing, whatever the backend.
//
// While it is active and enabled it plays through the current audio output, which moves
// its time on frame by frame (see AudioOutput): it reports is-playing until its clip's
// length has passed (forever while looping). A source that is not active and enabled is
// silent: it stops when it stops being so, and refuses to play until it is again. A
// backend that makes sources audible reads the state here: the clip, its position, the
// one-shots still sounding and the effective gain.
class AudioSource : public Component {
public:
    struct OneShot {
        std::shared_ptr<const AudioClip> clip;
        double time;
        float volumeScale;
        // Counts up from 1 on each source, so that a backend knows which it has started.
        std::uint64_t number;
    };

    AudioSource() = default;
    ~AudioSource() override;

    [[nodiscard]] const std::shared_ptr<const AudioClip>& Clip() const { return clip; }
    // Changing the clip stops what the source was playing.
    void SetClip(std::shared_ptr<const AudioClip> value);

    // Linear gain, kept in [0, 1]. Setting it ends a fade under way (without its handler).
    [[nodiscard]] float Volume() const { return volume; }
    void SetVolume(float value);

    // Moves the volume from where it is to `target` (kept in [0, 1]) over `seconds` of
    // audio time, frame by frame; at once for 0 or less. `onEnd` runs when the target is
    // reached, within this call for an instant fade, else after the frame's audio step.
    // A later fade or SetVolume replaces this one, whose `onEnd` then never runs; the fade
    // waits while the source is not active and enabled, and ends with it. From a routine:
    // `co_await WaitUntil([&] { return !source.IsFading(); })`.
    void FadeVolume(float target, double seconds, std::function<void()> onEnd = {});
    [[nodiscard]] bool IsFading() const { return fade.seconds > 0.0; }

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
    // Goes up whenever playback of the clip jumps (a start, a restart, a seek, a stop, a
    // new clip), so that a backend tells that from playing on.
    [[nodiscard]] std::uint64_t PlaybackJumps() const { return jumps; }

    // The gain the clip sounds with: volume times the output group's volume, 0 when the
    // source is not active and enabled.
    [[nodiscard]] float EffectiveVolume() const;

    // The output it plays through, or null (not active and enabled, or no output).
    [[nodiscard]] AudioOutput* Output() const { return output; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AudioOutput;

    struct Fade {
        float from = 0.0F;
        float to = 0.0F;
        double seconds = 0.0;
        double elapsed = 0.0;
        std::function<void()> onEnd;
    };

    // Follows the current output if it should and does not yet; whether it follows one.
    bool FollowOutput();
    // Moves playback and the fade on; returns the end handler of a fade that ended, for
    // the output to run when it is done with its sources.
    std::function<void()> Advance(double deltaSeconds);
    [[nodiscard]] bool RefusesToPlay() const;

    std::shared_ptr<const AudioClip> clip;
    const AudioMixerGroup* outputGroup = nullptr;
    AudioOutput* output = nullptr;
    std::vector<OneShot> oneShots;
    Fade fade;
    double time = 0.0;
    std::uint64_t jumps = 0;
    std::uint64_t lastOneShot = 0;
    float volume = 1.0F;
    bool loop = false;
    bool playing = false;
    bool paused = false;
};

} // namespace Engine
