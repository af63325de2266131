#include "common/audio/AudioSourceExtensions.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/tasks/NextFrame.h"

#include <algorithm>
#include <cmath>

namespace Korvanel::Common::Utils {

namespace {

// Parameters, not captures: they live in the coroutine's own frame.
Engine::Routine Fade(
    Engine::AudioSource* source, float fromVolume, float toVolume, float aTime, std::function<void()> onCompletion)
{
    float t = 0.0F;
    while (t < 1.0F) {
        AudioSourceExtensions::SetAudioSourceVolume(
            source, fromVolume + std::clamp(t, 0.0F, 1.0F) * (toVolume - fromVolume));
        t += Engine::Time::DeltaTime() / aTime;
        co_await Engine::NextFrame();
    }
    AudioSourceExtensions::SetAudioSourceVolume(source, fromVolume + (toVolume - fromVolume));
    if (onCompletion)
        onCompletion();
}

} // namespace

void AudioSourceExtensions::FadeTo(
    Engine::AudioSource* source, float fromVolume, float toVolume, float aTime, std::function<void()> onCompletion)
{
    Engine::World* world = Engine::World::CurrentOrNull();
    if (AreEqual(fromVolume, toVolume) || aTime <= 0.0F || source == nullptr || world == nullptr) {
        SetAudioSourceVolume(source, fromVolume + (toVolume - fromVolume));
        if (onCompletion)
            onCompletion();
        return;
    }
    // The source is the routine's owner, so that StopFades finds its fades.
    world->Routines().Start(Fade(source, fromVolume, toVolume, aTime, std::move(onCompletion)), source);
}

void AudioSourceExtensions::StopFades(Engine::AudioSource* source)
{
    Engine::World* world = Engine::World::CurrentOrNull();
    // Routines without an owner (tasks among them) are keyed by null: never stop those.
    if (source != nullptr && world != nullptr)
        world->Routines().StopOwner(source);
}

bool AudioSourceExtensions::AreEqual(float a, float b)
{
    return std::fabs(a - b) < EPSILON;
}

void AudioSourceExtensions::SetAudioSourceVolume(Engine::AudioSource* source, float volume)
{
    if (source != nullptr)
        source->SetVolume(volume);
}

} // namespace Korvanel::Common::Utils
