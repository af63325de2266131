#pragma once

#include "engine/audio/AudioOutput.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

struct Mix_Chunk;

namespace Engine {

class AudioClip;
class AudioSource;
class World;

// The audio output that makes sources audible through SDL2_mixer. Each frame (see
// AudioOutput) it first brings the sound card in line with what the game asked for: one
// channel per followed source for its clip (started, restarted, sought, paused, resumed,
// stopped as the source says), one-shots on free channels; then, once the model's time has
// moved, it ends the channels of clips that ended and sets each channel's gain to its
// source's volume times its group's current blend. Without a sound device it runs silent
// (said once in the log) and keeps the model's time all the same. The device is opened on
// the second frame, so that the first picture does not wait for the sound card.
class SdlAudio final : public AudioOutput {
public:
    explicit SdlAudio(World& world);
    ~SdlAudio() override;

    // Whether sound reaches a device (known from the second frame on).
    [[nodiscard]] bool IsAudible() const { return opened; }
    // The clips it keeps a card-format copy of: those some source or one-shot still holds.
    [[nodiscard]] std::size_t HeldSoundCount() const { return sounds.size(); }

private:
    struct Track {
        AudioSource* source = nullptr;
        int channel = -1;
        bool playing = false;
        bool paused = false;
        bool loop = false;
        std::uint64_t jumps = 0;
        std::uint64_t lastOneShot = 0;
        double time = 0.0;
        // A chunk over the rest of the clip after a seek, owned; it plays once, and a
        // looping clip goes on with its whole chunk when the model wraps round.
        Mix_Chunk* partial = nullptr;
    };
    struct Sound {
        std::weak_ptr<const AudioClip> clip;
        std::vector<std::uint8_t> pcm;
        Mix_Chunk* chunk = nullptr;
    };

    void Followed(AudioSource& source) override;
    void Unfollowed(AudioSource& source) override;
    void BeginFrame() override;
    void EndFrame() override;

    void Open();
    void Reserve();
    Sound* SoundFor(const std::shared_ptr<const AudioClip>& clip);
    // Frees the copies of clips nobody holds any more (each game's music is a clip of its own).
    void ForgetUnheldSounds();
    void Sync(Track& track);
    void StartClip(Track& track, double at);
    void StopClip(Track& track);
    static int MixVolume(float gain);

    bool opened = false;
    bool tried = false;
    bool firstFrameSeen = false;
    int frequency = 0;
    std::uint16_t format = 0;
    int channels = 0;
    std::vector<Track> tracks;
    std::unordered_map<const AudioClip*, Sound> sounds;
};

} // namespace Engine
