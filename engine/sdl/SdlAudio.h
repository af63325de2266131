#pragma once

#include "engine/core/IFrameService.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

struct Mix_Chunk;

namespace Engine {

class AudioClip;
class AudioMixer;
class AudioSource;
class World;

// Makes the audio model audible through SDL2_mixer. Once per frame it advances the mixers
// and sources it follows (their time moves only here) and brings the sound card in line:
// one channel per source for its clip, following its volume times its group's current
// blend, its pause and resume; one-shots on free channels. Without a sound device it runs
// silent (logged once) and still keeps the model's time. The device is opened on the second
// frame, so that the first picture does not wait for the sound card.
class SdlAudio final : public IFrameService {
public:
    explicit SdlAudio(World& world);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // Whether sound reaches a device (known from the second frame on).
    [[nodiscard]] bool IsAudible() const { return opened; }

    // Not owned: each must be unfollowed before it goes away.
    void Follow(AudioSource& source);
    void Unfollow(AudioSource& source);
    void Follow(AudioMixer& mixer);
    void Unfollow(AudioMixer& mixer);

    void AdvanceFrame() override;
    // While a fade is under way or a clip that ends is playing, so that the model ends it on time.
    [[nodiscard]] bool NeedsFrames() const override;

private:
    struct Track {
        AudioSource* source = nullptr;
        int channel = -1;
        const AudioClip* clip = nullptr;
        bool playing = false;
        bool paused = false;
        double time = 0.0;
        // A chunk that starts inside the clip, after a seek; owned.
        Mix_Chunk* partial = nullptr;
    };
    struct Sound {
        std::weak_ptr<const AudioClip> clip;
        std::vector<std::uint8_t> pcm;
        Mix_Chunk* chunk = nullptr;
    };

    void Open();
    Sound* SoundFor(const std::shared_ptr<const AudioClip>& clip);
    void Sync(Track& track);
    void StartClip(Track& track, double at);
    void StopClip(Track& track);
    static int MixVolume(float gain);

    World* world;
    bool opened = false;
    bool tried = false;
    bool firstFrameSeen = false;
    int frequency = 0;
    std::uint16_t format = 0;
    int channels = 0;
    std::vector<Track> tracks;
    std::vector<AudioMixer*> mixers;
    std::unordered_map<const AudioClip*, Sound> sounds;
};

} // namespace Engine
