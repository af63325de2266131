#include "engine/audio/AudioSource.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void AudioSource::SetClip(std::shared_ptr<const AudioClip> value)
{
    playing = false;
    paused = false;
    time = 0.0;
    clip = std::move(value);
}

void AudioSource::SetEnabled(bool value)
{
    if (!value)
        Stop();
    enabled = value;
}

void AudioSource::SetVolume(float value)
{
    volume = std::clamp(value, 0.0F, 1.0F);
}

void AudioSource::Play()
{
    if (!enabled) {
        Log::Warning("Cannot play a disabled audio source");
        return;
    }
    if (playing && paused) {
        // As with UnPause: a paused source picks up where it stopped.
        paused = false;
        return;
    }
    time = 0.0;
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
    oneShots.clear();
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> oneShotClip, float volumeScale)
{
    if (oneShotClip == nullptr) {
        Log::Warning("PlayOneShot was called without an audio clip");
        return;
    }
    if (!enabled) {
        Log::Warning("Cannot play a disabled audio source");
        return;
    }
    if (oneShotClip->Frames() == 0)
        return;
    oneShots.push_back(OneShot { std::move(oneShotClip), 0.0, std::max(volumeScale, 0.0F) });
}

bool AudioSource::IsPlaying() const
{
    return (playing && !paused) || !oneShots.empty();
}

void AudioSource::SetTime(double seconds)
{
    const double length = clip != nullptr ? clip->Length() : 0.0;
    time = std::clamp(seconds, 0.0, length);
}

float AudioSource::EffectiveVolume() const
{
    if (!enabled)
        return 0.0F;
    return volume * (outputGroup != nullptr ? outputGroup->Volume() : 1.0F);
}

void AudioSource::Advance(double deltaSeconds)
{
    if (deltaSeconds <= 0.0)
        return;
    if (playing && !paused) {
        const double length = clip->Length();
        time += deltaSeconds;
        if (time >= length) {
            if (loop) {
                time = std::fmod(time, length);
            } else {
                playing = false;
                time = 0.0;
            }
        }
    }
    // Erasing in place keeps the vector's storage: no allocation frame after frame.
    std::erase_if(oneShots, [&](OneShot& shot) {
        shot.time += deltaSeconds;
        return shot.time >= shot.clip->Length();
    });
}

} // namespace Engine
