/*
 * Mixes 16-bit samples from a fixed set of channels into one output stream. Callers change the
 * channels under DeviceLock, while SDL's audio thread enters through Feed, which runs Mix, which
 * runs Add for the sounding channels. Empty `samples` mark a channel as free, and Play, the Halt
 * methods and the queries all rely on that. Samples are referred to, not copied, so their memory
 * must stay until the channel is done or halted. Play fixes a mono clip's spread from the output
 * count of that moment, so Open comes first.
 */
#include "engine/sdl/ChannelMixer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <utility>

namespace Engine {

namespace {

// Keeps the device's callback out for a scope; nothing to keep out without a device.
class DeviceLock {
public:
    explicit DeviceLock(SDL_AudioDeviceID device)
        : device(device)
    {
        if (device != 0)
            SDL_LockAudioDevice(device);
    }
    ~DeviceLock()
    {
        if (device != 0)
            SDL_UnlockAudioDevice(device);
    }
    DeviceLock(const DeviceLock&) = delete;
    DeviceLock& operator=(const DeviceLock&) = delete;

private:
    SDL_AudioDeviceID device;
};

// An empty part counts as outside. Both ends are tested, and a part that stops exactly at the
// block's end is inside.
bool Within(ChannelMixer::Samples part, ChannelMixer::Samples block)
{
    // std::less orders pointers into different blocks too.
    const std::less<const std::int16_t*> before;
    return !part.empty() && !before(part.data(), block.data())
        && !before(block.data() + block.size(), part.data() + part.size());
}

} // namespace

ChannelMixer::ChannelMixer(int channelCount, int outputs)
    : channels(static_cast<std::size_t>(std::max(channelCount, 0)))
    , outputChannels(std::max(outputs, 1))
{
}

ChannelMixer::~ChannelMixer()
{
    // Closing waits for a running callback, so Feed doesn't touch the mixer after its members are
    // gone.
    if (device != 0)
        SDL_CloseAudioDevice(device);
}

bool ChannelMixer::Open()
{
    if (device != 0)
        return true;
    SDL_AudioSpec wanted {};
    wanted.freq = 44100;
    // The format isn't among the changes allowed below, so SDL converts if the card differs and
    // Feed can treat the stream as 16-bit samples.
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 2;
    wanted.samples = 1024;
    wanted.callback = Feed;
    wanted.userdata = this;
    SDL_AudioSpec obtained {};
    // The card's own rate and channel count spare SDL converting every buffer: the clips
    // are converted to them once instead.
    device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained,
        SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
    if (device == 0)
        return false;
    frequency = obtained.freq;
    outputChannels = obtained.channels;
    // A device opens paused.
    SDL_PauseAudioDevice(device, 0);
    return true;
}

SDL_AudioDeviceID ChannelMixer::Detach()
{
    const SDL_AudioDeviceID detached = device;
    // SDL calls no callback of a paused device: the channels are the frame thread's alone.
    if (detached != 0)
        SDL_PauseAudioDevice(detached, 1);
    // With 0 here the destructor no longer closes the device; whoever takes the returned id has
    // to.
    device = 0;
    return detached;
}

int ChannelMixer::Play(int channel, Samples samples, int loops, float volume, Samples next, Layout layout)
{
    if (samples.empty())
        return -1;
    const DeviceLock lock(device);
    if (channel == AnyFreeChannel) {
        // Reserved channels are passed over and can be started only by number. A number given
        // outright replaces whatever plays there.
        const auto free = std::find_if(channels.begin() + reserved, channels.end(),
            [](const Channel& candidate) { return candidate.samples.empty(); });
        if (free == channels.end())
            return -1;
        channel = static_cast<int>(free - channels.begin());
    }
    Channel* playing = At(channel);
    if (playing == nullptr)
        return -1;
    // A mono sample is written once for each output channel: with two outputs, 100 samples fill
    // 200 values. Otherwise samples go out one to one.
    const auto spread = static_cast<std::size_t>(layout == Layout::Mono ? outputChannels : 1);
    *playing = Channel { samples, 0, spread, std::max(loops, Forever), next, FixedVolume(volume), false };
    return channel;
}

void ChannelMixer::SetVolume(int channel, float volume)
{
    const DeviceLock lock(device);
    if (Channel* found = At(channel))
        found->volume = FixedVolume(volume);
}

void ChannelMixer::Pause(int channel)
{
    const DeviceLock lock(device);
    if (Channel* found = At(channel))
        found->paused = !found->samples.empty();
}

void ChannelMixer::Resume(int channel)
{
    const DeviceLock lock(device);
    if (Channel* found = At(channel))
        found->paused = false;
}

void ChannelMixer::PauseAll()
{
    const DeviceLock lock(device);
    // Kept apart from each channel's own `paused`, so ResumeAll leaves singly paused channels
    // paused. Clips started in the meantime stay silent until then.
    held = true;
}

void ChannelMixer::ResumeAll()
{
    const DeviceLock lock(device);
    held = false;
}

void ChannelMixer::Halt(int channel)
{
    const DeviceLock lock(device);
    if (Channel* found = At(channel))
        *found = Channel {};
}

void ChannelMixer::HaltAll()
{
    const DeviceLock lock(device);
    std::fill(channels.begin(), channels.end(), Channel {});
}

void ChannelMixer::HaltPlayingFrom(Samples block)
{
    const DeviceLock lock(device);
    for (Channel& channel : channels) {
        // `next` is checked too, since a channel may be about to move into the block. After the
        // return no clip lying inside the block is still read.
        if (Within(channel.samples, block) || Within(channel.next, block))
            channel = Channel {};
    }
}

void ChannelMixer::Reserve(int count)
{
    const DeviceLock lock(device);
    reserved = std::clamp(count, 0, static_cast<int>(channels.size()));
}

bool ChannelMixer::IsPlaying(int channel) const
{
    const DeviceLock lock(device);
    const Channel* found = At(channel);
    return found != nullptr && !found->samples.empty();
}

bool ChannelMixer::IsPaused(int channel) const
{
    const DeviceLock lock(device);
    const Channel* found = At(channel);
    return found != nullptr && !found->samples.empty() && (found->paused || held);
}

int ChannelMixer::PlayingCount() const
{
    const DeviceLock lock(device);
    return static_cast<int>(std::count_if(
        channels.begin(), channels.end(), [](const Channel& channel) { return !channel.samples.empty(); }));
}

std::size_t ChannelMixer::PlayingLength(int channel) const
{
    const DeviceLock lock(device);
    const Channel* found = At(channel);
    return found != nullptr ? found->samples.size() * found->spread : 0;
}

void ChannelMixer::Mix(std::span<std::int16_t> out)
{
    // Summed a stretch at a time in 32 bits, so that loud channels clip only once at the end.
    std::array<std::int32_t, 512> sums;
    while (!out.empty()) {
        const std::size_t count = std::min(out.size(), sums.size());
        const std::span<std::int32_t> sum(sums.data(), count);
        std::fill(sum.begin(), sum.end(), 0);
        if (!held) {
            for (Channel& channel : channels) {
                if (!channel.samples.empty() && !channel.paused)
                    Add(channel, sum);
            }
        }
        // Two channels at 30000 sum to 60000, which becomes 32767 instead of wrapping. With
        // nothing playing this writes zeros, so the whole of `out` is overwritten in either case.
        std::transform(sum.begin(), sum.end(), out.begin(), [](std::int32_t value) {
            return static_cast<std::int16_t>(std::clamp<std::int32_t>(
                value, std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max()));
        });
        out = out.subspan(count);
    }
}

void ChannelMixer::Add(Channel& channel, std::span<std::int32_t> sum)
{
    // A pass runs to the end of the clip or of the stretch, whichever is nearer, so a repeat or
    // the switch to `next` follows without a gap.
    while (!sum.empty() && !channel.samples.empty()) {
        const std::size_t length = channel.samples.size() * channel.spread;
        const std::size_t count = std::min(sum.size(), length - channel.at);
        // A stretch may begin and end inside a frame of the output.
        const std::int16_t* from = channel.samples.data() + channel.at / channel.spread;
        // With spread 2 and `at` 5, reading starts at sample 2, side 1; one value later `from`
        // moves on to sample 3.
        std::size_t side = channel.at % channel.spread;
        for (std::size_t i = 0; i < count; ++i) {
            sum[i] += (static_cast<std::int32_t>(*from) * channel.volume) >> VolumeBits;
            if (++side == channel.spread) {
                side = 0;
                ++from;
            }
        }
        sum = sum.subspan(count);
        channel.at += count;
        if (channel.at < length)
            continue;
        channel.at = 0;
        // `loops` counts the repeats after the first pass: 2 plays the clip three times. A
        // negative count isn't reduced and goes on without end. At 0 the channel moves to `next`,
        // keeping its volume and spread, or becomes free.
        if (channel.loops != 0) {
            if (channel.loops > 0)
                --channel.loops;
        } else if (!channel.next.empty()) {
            channel.samples = channel.next;
            channel.next = {};
            channel.loops = Forever;
        } else {
            channel = Channel {};
        }
    }
}

void SDLCALL ChannelMixer::Feed(void* mixer, Uint8* stream, int length)
{
    // SDL holds the device's lock around this call.
    static_cast<ChannelMixer*>(mixer)->Mix(std::span(reinterpret_cast<std::int16_t*>(stream),
        static_cast<std::size_t>(length) / sizeof(std::int16_t)));
}

std::int32_t ChannelMixer::FixedVolume(float volume)
{
    // Full volume becomes 1 << VolumeBits, so the shift in Add gives the sample back unchanged;
    // 0.5 turns 1000 into 500.
    return static_cast<std::int32_t>(std::lround(std::clamp(volume, 0.0F, 1.0F) * (1 << VolumeBits)));
}

ChannelMixer::Channel* ChannelMixer::At(int channel)
{
    return const_cast<Channel*>(std::as_const(*this).At(channel));
}

const ChannelMixer::Channel* ChannelMixer::At(int channel) const
{
    // A number out of range gives nullptr, on which the setters do nothing and the queries answer
    // false or 0.
    return channel >= 0 && channel < static_cast<int>(channels.size()) ? &channels[static_cast<std::size_t>(channel)]
                                                                      : nullptr;
}

} // namespace Engine
