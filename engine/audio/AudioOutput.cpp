/*
 * Steps audio time for the sources and mixers that follow an output, and keeps a list of living
 * outputs from which the current one is taken. Follow and Unfollow change an object's output
 * pointer together with the registration, so it follows one output at most. In a frame, mixers
 * move before sources, and fade handlers wait until EndFrame has returned.
 */
#include "engine/audio/AudioOutput.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"

#include <algorithm>
#include <utility>

namespace Engine {

namespace {

// The outputs still there, in the order they were made.
std::vector<AudioOutput*>& Outputs()
{
    static std::vector<AudioOutput*> outputs;
    return outputs;
}

} // namespace

AudioOutput::AudioOutput(World& owner)
    : world(&owner)
{
    world->AddFrameService(*this);
    Outputs().push_back(this);
}

AudioOutput::~AudioOutput()
{
    // Clears the pointers directly instead of calling Unfollow: inside this destructor the virtual
    // Unfollowed would no longer reach a derived backend.
    sources.ForEach([](AudioSource& source) { source.output = nullptr; });
    mixers.ForEach([](AudioMixer& mixer) { mixer.output = nullptr; });
    world->RemoveFrameService(*this);
    std::erase(Outputs(), this);
}

AudioOutput* AudioOutput::Current()
{
    // When the newest output goes, the one made before it is current again, but objects that
    // followed the old one are not moved over here.
    return Outputs().empty() ? nullptr : Outputs().back();
}

void AudioOutput::Follow(AudioSource& source)
{
    if (source.output == this)
        return;
    if (source.output != nullptr)
        source.output->Unfollow(source);
    source.output = this;
    sources.Add(source);
    Followed(source);
}

void AudioOutput::Unfollow(AudioSource& source)
{
    if (source.output != this)
        return;
    // The backend is told while the source is still registered and still points here, the reverse
    // of the order in Follow.
    Unfollowed(source);
    sources.Remove(source);
    source.output = nullptr;
}

void AudioOutput::Follow(AudioMixer& mixer)
{
    if (mixer.output == this)
        return;
    if (mixer.output != nullptr)
        mixer.output->Unfollow(mixer);
    mixer.output = this;
    mixers.Add(mixer);
}

void AudioOutput::Unfollow(AudioMixer& mixer)
{
    if (mixer.output != this)
        return;
    mixers.Remove(mixer);
    mixer.output = nullptr;
}

void AudioOutput::AdvanceFrame()
{
    BeginFrame();
    // A zero delta makes Update and Advance return without changes, while BeginFrame and EndFrame
    // still run for the backend.
    const double delta = paused ? 0.0 : world->Timing().UnscaledDeltaTime();
    mixers.ForEach([delta](AudioMixer& mixer) { mixer.Update(delta); });
    sources.ForEach([this, delta](AudioSource& source) {
        if (std::function<void()> ended = source.Advance(delta))
            endedFades.push_back(std::move(ended));
    });
    EndFrame();
    // Last, as a handler may do anything: destroy its source, start another fade.
    for (std::function<void()>& ended : endedFades)
        std::exchange(ended, nullptr)();
    endedFades.clear();
}

bool AudioOutput::NeedsFrames() const
{
    // In the background nothing moves: no frames for it.
    if (paused)
        return false;
    return mixers.Any([](const AudioMixer& mixer) { return mixer.IsTransitioning(); })
        || sources.Any([](const AudioSource& s) {
               // A paused clip cannot reach its end and asks for no frames, but a one-shot on the
               // same source does, since pausing does not hold it.
               return s.IsFading() || !s.OneShots().empty() || (s.IsClipPlaying() && !s.IsPaused() && !s.Loop());
           });
}

} // namespace Engine
