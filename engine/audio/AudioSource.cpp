/*
 * Keeps the playback state of a source and moves it on by the time its output passes to Advance.
 * Calls such as Play, Stop and SetTime set the state at once; the clip position, the one-shots and
 * a timed fade then progress in Advance, which returns the handler of an ended fade instead of
 * running it. Play, PlayOneShot and timed fades also join the current output if the source follows
 * none.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioOutput.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace Engine {

namespace {

// A length within this much of the time played counts as played, so that a sum of fixed
// frame steps (six steps of 1/60 s) meets a round length (0.1 s).
constexpr double Tolerance = 1e-6;

} // namespace

AudioSource::~AudioSource()
{
    if (output != nullptr)
        output->Unfollow(*this);
}

void AudioSource::OnEnable()
{
    FollowOutput();
}

void AudioSource::OnDisable()
{
    // Stop does not touch the fade, so a fade under way keeps its progress and goes on once an
    // output moves the source again.
    Stop();
    if (output != nullptr)
        output->Unfollow(*this);
}

bool AudioSource::FollowOutput()
{
    // Also serves a source enabled before any output existed: its next Play, PlayOneShot or timed
    // fade joins the one made since.
    if (output == nullptr && IsActiveAndEnabled()) {
        if (AudioOutput* current = AudioOutput::Current())
            current->Follow(*this);
    }
    return output != nullptr;
}

bool AudioSource::RefusesToPlay() const
{
    if (!IsActiveAndEnabled()) {
        Log::Warning("Cannot play a disabled audio source");
        return true;
    }
    return false;
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> value)
{
    // One-shots hold their own clips and are left sounding; only the main clip is reset.
    playing = false;
    paused = false;
    time = 0.0;
    ++jumps;
    clip = std::move(value);
}

void AudioSource::SetVolume(float value)
{
    fade = {};
    volume = std::clamp(value, 0.0F, 1.0F);
}

void AudioSource::FadeVolume(float target, double seconds, std::function<void()> onEnd)
{
    // Dropped first, so IsFading is already false when an instant fade runs its handler below, and
    // a fade started by that handler is not overwritten.
    fade = {};
    target = std::clamp(target, 0.0F, 1.0F);
    if (seconds <= 0.0) {
        volume = target;
        if (onEnd)
            onEnd();
        return;
    }
    fade = Fade { volume, target, seconds, 0.0, std::move(onEnd) };
    FollowOutput();
}

void AudioSource::Play()
{
    if (RefusesToPlay())
        return;
    // Only a warning: the state is set all the same, so with a non-empty clip IsPlaying stays true
    // while nothing advances it.
    if (!FollowOutput())
        Log::Warning("There is no audio output: the sound of \"" + Object().Name() + "\" neither plays nor ends");
    if (playing && paused) {
        // As with UnPause: a paused source picks up where it stopped.
        paused = false;
        return;
    }
    time = 0.0;
    ++jumps;
    // An empty clip has nothing to play: it is over as soon as it starts.
    playing = clip != nullptr && clip->Frames() > 0;
}

void AudioSource::Pause()
{
    if (playing)
        paused = true;
}

void AudioSource::UnPause()
{
    paused = false;
}

void AudioSource::Stop()
{
    playing = false;
    paused = false;
    time = 0.0;
    ++jumps;
    oneShots.clear();
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> oneShotClip, float volumeScale)
{
    if (oneShotClip == nullptr) {
        Log::Warning("PlayOneShot was called without an audio clip");
        return;
    }
    if (RefusesToPlay())
        return;
    if (!FollowOutput())
        Log::Warning("There is no audio output: the sound of \"" + Object().Name() + "\" neither plays nor ends");
    if (oneShotClip->Frames() == 0)
        return;
    // Numbers are given only to one-shots that are really added, so refused or empty ones leave no
    // gaps. The scale has a lower limit of 0 but no upper one.
    oneShots.push_back(OneShot { std::move(oneShotClip), 0.0, std::max(volumeScale, 0.0F), ++lastOneShot });
}

bool AudioSource::IsPlaying() const
{
    return (playing && !paused) || !oneShots.empty();
}

void AudioSource::SetTime(double seconds)
{
    const double length = clip != nullptr ? clip->Length() : 0.0;
    // The end itself is a valid position; a clip playing there without looping finishes at the
    // next step with a positive delta.
    time = std::clamp(seconds, 0.0, length);
    ++jumps;
}

float AudioSource::EffectiveVolume() const
{
    if (!IsActiveAndEnabled())
        return 0.0F;
    return volume * (outputGroup != nullptr ? outputGroup->Volume() : 1.0F);
}

std::function<void()> AudioSource::Advance(double deltaSeconds)
{
    if (deltaSeconds <= 0.0)
        return {};
    if (playing && !paused) {
        // The clip is not null and its length is above zero here, because Play sets playing only
        // for a clip with frames and SetClip clears it.
        const double length = clip->Length();
        time += deltaSeconds;
        if (time + Tolerance >= length) {
            if (loop) {
                // Keeps the overshoot, so a 2 s clip at 2.5 s goes on at 0.5 s. The tolerance is
                // taken off again after the remainder, and the limit at 0 catches a clip that
                // wrapped just short of its end. Wrapping does not count as a jump.
                time = std::max(0.0, std::fmod(time + Tolerance, length) - Tolerance);
            } else {
                playing = false;
                time = 0.0;
            }
        }
    }
    // Erasing in place keeps the vector's storage: no allocation frame after frame.
    std::erase_if(oneShots, [&](OneShot& shot) {
        shot.time += deltaSeconds;
        return shot.time + Tolerance >= shot.clip->Length();
    });
    if (!IsFading())
        return {};
    fade.elapsed += deltaSeconds;
    if (fade.elapsed + Tolerance < fade.seconds) {
        // A fade from 0 to 1 over 2 s stands at 0.25 after 0.5 s.
        volume = fade.from + (fade.to - fade.from) * static_cast<float>(fade.elapsed / fade.seconds);
        return {};
    }
    volume = fade.to;
    // The handler is moved out before the reset would discard it. The fade is then over by the
    // time the output runs the handler, which may start another.
    std::function<void()> ended = std::move(fade.onEnd);
    fade = {};
    return ended;
}

} // namespace Engine
