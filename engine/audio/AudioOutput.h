#pragma once

#include "engine/core/IFrameService.h"
#include "engine/core/RegistrationList.h"

#include <cstddef>
#include <functional>
#include <vector>

namespace Engine {

class AudioMixer;
class AudioSource;
class World;

// Where audio sources and mixers play: a frame service of one world and the only place
// their time moves. Once per frame it lets the backend take up what the game asked for
// since the last frame, advances the mixers and sources by the frame's unscaled time
// (sound goes on at a time scale of 0), lets the backend follow, and then runs the end
// handlers of the volume fades that ended.
//
// Nobody wires sources to an output by hand: an output is the current one from its
// construction (the one made last of those still there), an AudioSource follows the
// current output when it becomes active and enabled and leaves it when it stops being
// so or goes away, and a mixer follows the current output when it starts a timed
// transition. An output that goes away first lets go of what it followed. It must go
// before its world.
//
// While the application is in the background (focus lost, minimised) audio time stands
// still: clips, one-shots, fades and mixer transitions hold where they are, whatever the
// game asks meanwhile waits, and a backend lets nothing be heard; when it comes back
// everything goes on from there. The game's own pauses of its sources are kept apart.
class AudioOutput : public IFrameService {
public:
    ~AudioOutput() override;
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    // Null when there is none: then sources and mixers stand still.
    [[nodiscard]] static AudioOutput* Current();

    [[nodiscard]] std::size_t SourceCount() const { return sources.Count(); }
    [[nodiscard]] std::size_t MixerCount() const { return mixers.Count(); }

    void AdvanceFrame() final;
    // While a clip that ends or a one-shot is sounding, a fade or a mixer transition is
    // under way, so that they end on time; a looping clip needs no frames of its own.
    [[nodiscard]] bool NeedsFrames() const final;
    void OnApplicationPause(bool value) final { paused = value; }
    // Whether the application is in the background and audio time stands still.
    [[nodiscard]] bool IsPaused() const { return paused; }

protected:
    explicit AudioOutput(World& world);

    [[nodiscard]] World& GetWorld() const { return *world; }

    // A backend's part. No game code runs inside these, so nothing comes or goes meanwhile.
    virtual void Followed(AudioSource& source) { (void)source; }
    virtual void Unfollowed(AudioSource& source) { (void)source; }
    // Before this frame's time moves: what the game asked for since the last frame.
    virtual void BeginFrame() { }
    // After it moved: clips that ended, volumes after this frame's fades and transitions.
    virtual void EndFrame() { }

private:
    friend class AudioMixer;
    friend class AudioSource;

    void Follow(AudioSource& source);
    void Unfollow(AudioSource& source);
    void Follow(AudioMixer& mixer);
    void Unfollow(AudioMixer& mixer);

    World* world;
    RegistrationList<AudioSource> sources;
    RegistrationList<AudioMixer> mixers;
    // Reused frame after frame.
    std::vector<std::function<void()>> endedFades;
    bool paused = false;
};

} // namespace Engine
