#pragma once

#include "engine/audio/AudioSource.h"

#include <functional>

namespace Korvanel::Common::Utils {

// Volume fades on the engine's audio sources.
struct AudioSourceExtensions {
    static constexpr float EPSILON = 0.001F;

    // Moves the source's volume from `fromVolume` to `toVolume` over `aTime` seconds of game
    // time, a step per frame, on a routine of the current engine world that starts inside
    // this call; then runs `onCompletion`. Volumes closer than EPSILON, a time of 0 or less,
    // no source or no world finish within the call. The source must outlive the fade, or
    // its owner ends the fade first with StopFades.
    static void FadeTo(
        Engine::AudioSource* source, float fromVolume, float toVolume, float aTime, std::function<void()> onCompletion);
    // Ends every fade of the source, without completing it.
    static void StopFades(Engine::AudioSource* source);
    [[nodiscard]] static bool AreEqual(float a, float b);
    // Nothing for no source.
    static void SetAudioSourceVolume(Engine::AudioSource* source, float volume);
};

} // namespace Korvanel::Common::Utils
