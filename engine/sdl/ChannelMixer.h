#pragma once

#include <SDL_audio.h>

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace Engine {

// Plays blocks of interleaved signed 16-bit samples at the sound device's rate, with its
// channel count or with one channel (each sample then goes to every output channel), on a
// fixed set of channels, and sums them into the device's buffers in its callback. A
// channel borrows its block: the owner keeps it alive and unchanged until the channel lets
// go of it (it ends, is halted, or is given another). The channels below the reserved count
// are played on by number only; a play on any free channel takes the first free one above
// them.
//
// The frame thread's changes take the device's lock for a few instructions each, and the
// callback allocates nothing. Without an open device the mixer works the same, and Mix is
// called directly.
class ChannelMixer final {
public:
    using Samples = std::span<const std::int16_t>;
    // How a block's samples lie: as the output's, or one channel for all of them.
    enum class Layout { Output, Mono };
    static constexpr int AnyFreeChannel = -1;
    static constexpr int Forever = -1;

    // Until a device opens, the output has `outputChannels` channels.
    explicit ChannelMixer(int channelCount, int outputChannels = 2);
    ~ChannelMixer();
    ChannelMixer(const ChannelMixer&) = delete;
    ChannelMixer& operator=(const ChannelMixer&) = delete;

    // Opens the default sound device fed by this mixer: signed 16 bits in the machine's
    // byte order, buffers of 1024 frames, 44100 Hz stereo unless the card prefers another
    // rate or channel count (see Frequency and OutputChannels). False without one
    // (SDL_GetError says why).
    bool Open();
    // Stops feeding the open device (its callback is not called again) and lets go of it:
    // the caller closes it with SDL_CloseAudioDevice, which waits for the device's thread,
    // on whichever thread suits it. The channels stay as they are.
    SDL_AudioDeviceID Detach();
    [[nodiscard]] bool IsOpen() const { return device != 0; }
    [[nodiscard]] int Frequency() const { return frequency; }
    [[nodiscard]] int OutputChannels() const { return outputChannels; }

    // Plays `samples` on `channel` (or on AnyFreeChannel), cutting off what it played:
    // `loops` more times after the first (Forever: until halted), at `volume` (0 to 1);
    // then, if `next` is not empty, goes on with `next` (laid out as `samples` are),
    // looping forever, with no gap in between. Returns the channel, or -1 when none is free
    // or `samples` is empty.
    int Play(int channel, Samples samples, int loops, float volume, Samples next = {}, Layout layout = Layout::Output);
    void SetVolume(int channel, float volume);
    // A paused channel keeps its place and its channel.
    void Pause(int channel);
    void Resume(int channel);
    // Holds every channel, over their own pauses: resuming all leaves those as they were.
    void PauseAll();
    void ResumeAll();
    void Halt(int channel);
    void HaltAll();
    // Halts the channels that play from `block` or a part of it, now or next: before the
    // block goes away.
    void HaltPlayingFrom(Samples block);
    // How many channels, from the first, are kept out of the free ones.
    void Reserve(int count);

    // A channel plays from when it starts until its samples are over or it is halted,
    // paused or not.
    [[nodiscard]] bool IsPlaying(int channel) const;
    [[nodiscard]] bool IsPaused(int channel) const;
    [[nodiscard]] int PlayingCount() const;
    // The length of the block the channel plays now, in the output's samples (a 1-channel
    // block's sample counts once for each output channel); 0 when it plays none.
    [[nodiscard]] std::size_t PlayingLength(int channel) const;

    // Fills `out` with the sum of the channels that play, clamped to 16 bits, and moves
    // them on; silence when none plays.
    void Mix(std::span<std::int16_t> out);

private:
    struct Channel {
        Samples samples;
        // In the output's samples.
        std::size_t at = 0;
        // Output samples each of its samples goes to: 1, or the output's channel count for
        // a 1-channel block.
        std::size_t spread = 1;
        int loops = 0;
        Samples next;
        // Out of 1 << VolumeBits.
        std::int32_t volume = 0;
        bool paused = false;
    };
    static constexpr int VolumeBits = 12;

    static void SDLCALL Feed(void* mixer, Uint8* stream, int length);
    static std::int32_t FixedVolume(float volume);
    static void Add(Channel& channel, std::span<std::int32_t> sum);
    [[nodiscard]] Channel* At(int channel);
    [[nodiscard]] const Channel* At(int channel) const;

    std::vector<Channel> channels;
    int reserved = 0;
    bool held = false;
    SDL_AudioDeviceID device = 0;
    int frequency = 0;
    int outputChannels = 0;
};

} // namespace Engine
