#pragma once

#include "engine/audio/AudioOutput.h"
#include "engine/sdl/ChannelMixer.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <thread>
#include <unordered_map>
#include <vector>

namespace Engine {

class AudioClip;
class AudioSource;
class World;

// The audio output that makes sources audible on SDL's sound device, through a ChannelMixer
// of its own. Each frame (see AudioOutput) it first brings the sound card in line with what
// the game asked for: one channel per followed source for its clip (started, restarted,
// sought, paused, resumed, stopped as the source says), one-shots on free channels; then,
// once the model's time has moved, it ends the channels of clips that ended and sets each
// channel's gain to its source's volume times its group's current blend. Without a sound
// device it runs silent (said once in the log) and keeps the model's time all the same.
//
// The device is open only while something may sound: it opens in the frame of the first
// sound (quick enough that the sound still starts in its frame), and closes once nothing
// has sounded for `closeAfterSeconds` (a looping clip sounds; a paused one, or any while
// the application is in the background, does not), because an open device's thread wakes
// dozens of times a second to feed silence; SDL's audio subsystem goes with it, as some
// drivers watch for new devices on a thread while it is up. A timer wakes the frame loop
// for the close, and the close itself (tens of milliseconds, waiting for the sound thread)
// runs on a thread of its own so that no frame waits for it. What was playing at the close
// is picked up on reopening where the device had got to, and a looping clip that resumes
// inside itself goes on with its whole clip. Up to 48 sources sound at once; the ones that
// come after them keep their time, silent (said once in the log).
class SdlAudio final : public AudioOutput {
public:
    static constexpr double DefaultCloseAfterSeconds = 3.0;

    explicit SdlAudio(World& world, double closeAfterSeconds = DefaultCloseAfterSeconds);
    ~SdlAudio() override;

    // Whether the sound device is open now.
    [[nodiscard]] bool IsAudible() const { return opened; }
    // The clips it keeps ready to play: those some source or one-shot still holds.
    [[nodiscard]] std::size_t HeldSoundCount() const { return sounds.size(); }
    // The bytes of the copies among them: a clip at the card's rate with one channel or
    // the card's count is played from its own samples.
    [[nodiscard]] std::size_t HeldCopyBytes() const;
    // What plays: each source on the channel of its place among them, one-shots above.
    [[nodiscard]] const ChannelMixer& Mixer() const { return mixer; }

private:
    struct Track {
        AudioSource* source = nullptr;
        int channel = -1;
        bool playing = false;
        bool paused = false;
        bool loop = false;
        std::uint64_t jumps = 0;
        std::uint64_t lastOneShot = 0;
        // Where the device is in the clip: at `heardFrom` seconds when it started or last
        // resumed, `heardSince` (a performance count; 0 while it does not run).
        double heardFrom = 0.0;
        std::uint64_t heardSince = 0;
        // Closed while it played: it goes on from `resumeAt` unless the game moved it.
        bool pickUp = false;
        double resumeAt = 0.0;
    };
    struct Sound {
        // Kept alive here for as long as the sound is, since the mixer's channels may read
        // the clip's own samples, on the device's thread too, until the sound is forgotten.
        std::shared_ptr<const AudioClip> clip;
        // The clip converted to the device's format, unless it is played as it is.
        std::vector<std::int16_t> copy;
        bool borrowed = false;
        ChannelMixer::Layout layout = ChannelMixer::Layout::Output;
        // False when SDL could not convert the clip (said in the log): it stays silent.
        bool playable = false;

        // What the mixer's channels borrow.
        [[nodiscard]] ChannelMixer::Samples Pcm() const;
    };

    void Followed(AudioSource& source) override;
    void Unfollowed(AudioSource& source) override;
    void BeginFrame() override;
    void EndFrame() override;

    void Open();
    void Close();
    // Waits for a close under way (`wait`), or only takes up one that is over.
    void FinishClosing(bool wait);
    // Something sounds, or is about to: a clip playing and not paused, or a one-shot.
    [[nodiscard]] bool Sounding() const;
    void HoldDevice(bool held);
    void CloseWhenQuiet();
    [[nodiscard]] double Heard(const Track& track) const;
    void Reserve();
    Sound* SoundFor(const std::shared_ptr<const AudioClip>& clip);
    // Lets go of the clips nobody else holds any more, and of their copies (each game's music
    // is a clip of its own).
    void ForgetUnheldSounds();
    void Sync(Track& track);
    void StartClip(Track& track, double at);
    void StopClip(Track& track);
    // The channel of the source at `place` among them; -1 past the sources' channels.
    [[nodiscard]] static int ChannelOf(std::size_t place);

    double closeAfterSeconds;
    // The device and, with it, SDL's audio subsystem are up.
    bool opened = false;
    // The device could not be had: the game runs silent from then on.
    bool failed = false;
    bool deviceHeld = false;
    bool saidSilentSources = false;
    // Since when (SDL_GetTicks64) nothing has sounded on the open device.
    bool quiet = false;
    std::uint64_t quietSince = 0;
    int closeTimer = 0;
    std::thread closer;
    std::atomic<bool> closerDone { false };
    // The device's format, which the sounds are made for.
    int frequency = 0;
    int channels = 0;
    std::vector<Track> tracks;
    std::unordered_map<const AudioClip*, Sound> sounds;
    // Last, so that it goes first: its channels borrow the sounds.
    ChannelMixer mixer;
};

} // namespace Engine
