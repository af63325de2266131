#include "engine/sdl/SdlAudio.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstring>
#include <string>

namespace Engine {

namespace {

// Channels past the sources' own, for one-shots.
constexpr int OneShotChannels = 16;

// What each source channel goes on with, looping, once the rest of its clip it plays now
// is over: read on the sound card's thread, which SDL_mixer calls back when a channel ends,
// so that the loop has no gap. Channels past these loop their clip from its start.
constexpr int ChainedChannels = 64;
std::array<std::atomic<Mix_Chunk*>, ChainedChannels> chained {};

void Chain(int channel, Mix_Chunk* next)
{
    if (channel >= 0 && channel < ChainedChannels)
        chained[static_cast<std::size_t>(channel)].store(next);
}

void SDLCALL ChannelFinished(int channel)
{
    if (channel < 0 || channel >= ChainedChannels)
        return;
    // The mixer holds its lock here, so that playing on from here is safe.
    if (Mix_Chunk* next = chained[static_cast<std::size_t>(channel)].exchange(nullptr))
        Mix_PlayChannel(channel, next, -1);
}

// An event that only wakes the frame loop from its wait (nobody handles it).
Uint32 SDLCALL WakeFrameLoop(Uint32, void*)
{
    static const Uint32 wake = SDL_RegisterEvents(1);
    SDL_Event event {};
    event.type = wake != static_cast<Uint32>(-1) ? wake : static_cast<Uint32>(SDL_USEREVENT);
    SDL_PushEvent(&event);
    return 0;
}

std::uint64_t Counter()
{
    return SDL_GetPerformanceCounter();
}

} // namespace

SdlAudio::SdlAudio(World& owner, double closeAfter)
    : AudioOutput(owner)
    , closeAfterSeconds(closeAfter)
{
}

SdlAudio::~SdlAudio()
{
    FinishClosing(true);
    if (closeTimer != 0)
        SDL_RemoveTimer(closeTimer);
    for (Track& track : tracks)
        StopClip(track);
    if (opened)
        Mix_HaltChannel(-1);
    for (auto& [clip, sound] : sounds)
        Mix_FreeChunk(sound.chunk);
    if (opened) {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void SdlAudio::Open()
{
    if (opened || failed)
        return;
    FinishClosing(true);
    // Initialised only while the device is open: some drivers keep a thread of their own
    // (watching for new devices) for as long as the subsystem is up.
    const auto giveUp = [this](const char* what) {
        Log::Warning(std::string(what) + " (" + SDL_GetError() + "): the game runs silent");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        failed = true;
    };
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("No sound device (") + SDL_GetError() + "): the game runs silent");
        failed = true;
        return;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        giveUp("No sound device");
        return;
    }
    int openedFrequency = 0;
    std::uint16_t openedFormat = 0;
    int openedChannels = 0;
    if (Mix_QuerySpec(&openedFrequency, &openedFormat, &openedChannels) == 0) {
        Mix_CloseAudio();
        giveUp("No usable sound device");
        return;
    }
    if (openedFrequency != frequency || openedFormat != format || openedChannels != channels) {
        // The copies were made for another card format.
        for (auto& [clip, sound] : sounds)
            Mix_FreeChunk(sound.chunk);
        sounds.clear();
        frequency = openedFrequency;
        format = openedFormat;
        channels = openedChannels;
    }
    opened = true;
    deviceHeld = false;
    Mix_ChannelFinished(ChannelFinished);
    Reserve();
    // What plays comes in on this frame's sync, where the model (or the closed device) has it.
    for (Track& track : tracks)
        track.playing = false;
}

void SdlAudio::Close()
{
    for (Track& track : tracks) {
        if (track.playing) {
            track.resumeAt = Heard(track);
            track.pickUp = true;
        }
        StopClip(track);
    }
    Mix_HaltChannel(-1);
    opened = false;
    deviceHeld = false;
    quiet = false;
    if (closeTimer != 0)
        SDL_RemoveTimer(closeTimer);
    closeTimer = 0;
    // Nothing here calls SDL_mixer again before FinishClosing.
    closerDone = false;
    closer = std::thread([this] {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        closerDone = true;
    });
}

bool SdlAudio::FinishClosing(bool wait)
{
    if (!closer.joinable())
        return true;
    if (!wait && !closerDone)
        return false;
    closer.join();
    return true;
}

bool SdlAudio::Sounding() const
{
    if (IsPaused())
        return false;
    return std::any_of(tracks.begin(), tracks.end(), [](const Track& track) {
        const AudioSource& source = *track.source;
        return (source.IsClipPlaying() && !source.IsPaused() && source.Clip() != nullptr) || !source.OneShots().empty();
    });
}

void SdlAudio::HoldDevice(bool held)
{
    if (!opened || held == deviceHeld)
        return;
    deviceHeld = held;
    if (held) {
        for (Track& track : tracks) {
            track.heardFrom = Heard(track);
            track.heardSince = 0;
        }
        Mix_Pause(-1);
        return;
    }
    Mix_Resume(-1);
    // The game's own pauses stay.
    for (Track& track : tracks) {
        if (!track.playing)
            continue;
        if (track.paused)
            Mix_Pause(track.channel);
        else
            track.heardSince = Counter();
    }
}

void SdlAudio::CloseWhenQuiet()
{
    if (!opened)
        return;
    if (Sounding()) {
        quiet = false;
        if (closeTimer != 0)
            SDL_RemoveTimer(closeTimer);
        closeTimer = 0;
        return;
    }
    const std::uint64_t now = SDL_GetTicks64();
    const auto closeAfter = static_cast<std::uint64_t>(std::max(0.0, closeAfterSeconds) * 1000.0);
    if (!quiet) {
        quiet = true;
        quietSince = now;
        // The frame loop may sleep without a deadline meanwhile.
        closeTimer = SDL_AddTimer(static_cast<Uint32>(closeAfter + 1), WakeFrameLoop, nullptr);
    }
    if (now - quietSince >= closeAfter)
        Close();
}

double SdlAudio::Heard(const Track& track) const
{
    const std::shared_ptr<const AudioClip>& clip = track.source->Clip();
    const double length = clip != nullptr ? clip->Length() : 0.0;
    if (length <= 0.0)
        return 0.0;
    double at = track.heardFrom;
    if (track.heardSince != 0)
        at += static_cast<double>(Counter() - track.heardSince) / static_cast<double>(SDL_GetPerformanceFrequency());
    return track.loop ? std::fmod(at, length) : std::min(at, length);
}

void SdlAudio::Reserve()
{
    if (!opened)
        return;
    // Sources keep the channels below the one-shot pool, in the order they came.
    const int reserved = static_cast<int>(tracks.size());
    if (Mix_AllocateChannels(-1) < reserved + OneShotChannels)
        Mix_AllocateChannels(reserved + OneShotChannels);
    Mix_ReserveChannels(reserved);
}

void SdlAudio::Followed(AudioSource& source)
{
    Track track;
    track.source = &source;
    track.channel = static_cast<int>(tracks.size());
    tracks.push_back(track);
    Reserve();
}

void SdlAudio::Unfollowed(AudioSource& source)
{
    auto it = std::find_if(tracks.begin(), tracks.end(), [&](const Track& t) { return t.source == &source; });
    if (it == tracks.end())
        return;
    StopClip(*it);
    // The last track takes the freed channel, so that channels stay packed; it starts
    // again there on the next frame, where the model has it.
    const int channel = it->channel;
    Track& last = tracks.back();
    if (&last != &*it) {
        StopClip(last);
        *it = last;
        it->channel = channel;
    }
    tracks.pop_back();
    Reserve();
}

void SdlAudio::BeginFrame()
{
    const bool held = IsPaused();
    if (!held && !opened && Sounding())
        Open();
    HoldDevice(held);
    // In the background the game's requests wait: they are taken up when it comes back.
    if (!held) {
        for (Track& track : tracks)
            Sync(track);
    }
    // Only now: every track whose clip changed has let go of its chunks into the old copy.
    ForgetUnheldSounds();
}

void SdlAudio::ForgetUnheldSounds()
{
    // Freeing a chunk calls SDL_mixer: a copy waits while the device is closing.
    if (!FinishClosing(false))
        return;
    for (auto it = sounds.begin(); it != sounds.end();) {
        if (it->second.clip.expired()) {
            // Halts a one-shot's channel that still plays the last of it.
            Mix_FreeChunk(it->second.chunk);
            it = sounds.erase(it);
        } else {
            ++it;
        }
    }
}

void SdlAudio::EndFrame()
{
    for (Track& track : tracks) {
        const AudioSource& source = *track.source;
        if (track.playing && !source.IsClipPlaying())
            StopClip(track);
        if (opened && track.playing)
            Mix_Volume(track.channel, MixVolume(source.EffectiveVolume()));
    }
    CloseWhenQuiet();
}

void SdlAudio::Sync(Track& track)
{
    const AudioSource& source = *track.source;
    if (!source.IsClipPlaying() || source.Clip() == nullptr) {
        if (track.playing)
            StopClip(track);
        track.pickUp = false;
    } else if (!track.playing || track.jumps != source.PlaybackJumps() || track.loop != source.Loop()) {
        const bool goOn = track.pickUp && track.jumps == source.PlaybackJumps() && track.loop == source.Loop();
        StartClip(track, goOn ? track.resumeAt : source.Time());
    }
    track.jumps = source.PlaybackJumps();
    if (opened && track.playing && source.IsPaused() != track.paused) {
        if (source.IsPaused()) {
            track.heardFrom = Heard(track);
            track.heardSince = 0;
            Mix_Pause(track.channel);
        } else {
            Mix_Resume(track.channel);
            track.heardSince = Counter();
        }
        track.paused = source.IsPaused();
    }
    for (const AudioSource::OneShot& shot : source.OneShots()) {
        if (shot.number <= track.lastOneShot)
            continue;
        track.lastOneShot = shot.number;
        if (Sound* sound = SoundFor(shot.clip)) {
            const int channel = Mix_PlayChannel(-1, sound->chunk, 0);
            if (channel >= 0)
                Mix_Volume(channel, MixVolume(source.EffectiveVolume() * shot.volumeScale));
        }
    }
}

void SdlAudio::StartClip(Track& track, double at)
{
    StopClip(track);
    const AudioSource& source = *track.source;
    track.playing = true;
    track.loop = source.Loop();
    track.pickUp = false;
    track.heardFrom = at;
    track.heardSince = 0;
    if (!opened)
        return;
    Sound* sound = SoundFor(source.Clip());
    if (sound == nullptr)
        return;
    Mix_Chunk* chunk = sound->chunk;
    int loops = source.Loop() ? -1 : 0;
    const std::size_t frameBytes = static_cast<std::size_t>(channels) * (SDL_AUDIO_BITSIZE(format) / 8U);
    auto skip = static_cast<std::size_t>(at * frequency) * frameBytes;
    if (skip >= sound->pcm.size()) {
        // Past the end: a clip that plays once is over, a looping one starts round.
        if (!source.Loop())
            return;
        skip = 0;
    }
    const bool chains = source.Loop() && track.channel < ChainedChannels;
    if (skip > 0 && (!source.Loop() || chains)) {
        // A seek: a chunk over the rest of the clip, played once; a looping clip goes on
        // with the whole of it.
        track.partial = Mix_QuickLoad_RAW(sound->pcm.data() + skip, static_cast<Uint32>(sound->pcm.size() - skip));
        if (track.partial == nullptr)
            return;
        chunk = track.partial;
        loops = 0;
        if (chains)
            Chain(track.channel, sound->chunk);
    } else if (skip > 0) {
        track.heardFrom = 0.0;
    }
    Mix_Volume(track.channel, MixVolume(source.EffectiveVolume()));
    if (Mix_PlayChannel(track.channel, chunk, loops) >= 0)
        track.heardSince = Counter();
}

void SdlAudio::StopClip(Track& track)
{
    // Before the halt, which calls back: a stopped clip goes on with nothing.
    Chain(track.channel, nullptr);
    if (opened && track.playing)
        Mix_HaltChannel(track.channel);
    track.playing = false;
    track.paused = false;
    if (track.partial != nullptr) {
        Mix_FreeChunk(track.partial);
        track.partial = nullptr;
    }
}

SdlAudio::Sound* SdlAudio::SoundFor(const std::shared_ptr<const AudioClip>& clip)
{
    if (!opened || clip == nullptr)
        return nullptr;
    auto found = sounds.find(clip.get());
    if (found != sounds.end()) {
        if (!found->second.clip.expired())
            return found->second.chunk == nullptr ? nullptr : &found->second;
        Mix_FreeChunk(found->second.chunk);
        sounds.erase(found);
    }
    Sound sound;
    sound.clip = clip;
    // The clip's PCM converted once to the card's format.
    SDL_AudioCVT cvt;
    const int built = SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(clip->Channels()), clip->Frequency(),
        format, static_cast<Uint8>(channels), frequency);
    const std::size_t bytes = clip->Samples().size() * sizeof(std::int16_t);
    if (built >= 0) {
        sound.pcm.resize(bytes * static_cast<std::size_t>(std::max(cvt.len_mult, 1)));
        std::memcpy(sound.pcm.data(), clip->Samples().data(), bytes);
        cvt.buf = sound.pcm.data();
        cvt.len = static_cast<int>(bytes);
        if (built == 0 || SDL_ConvertAudio(&cvt) == 0) {
            sound.pcm.resize(built == 0 ? bytes : static_cast<std::size_t>(cvt.len_cvt));
            sound.chunk = Mix_QuickLoad_RAW(sound.pcm.data(), static_cast<Uint32>(sound.pcm.size()));
        }
    }
    if (sound.chunk == nullptr)
        Log::Warning("Cannot play the sound \"" + clip->Name() + "\": " + SDL_GetError());
    Sound& kept = sounds.emplace(clip.get(), std::move(sound)).first->second;
    return kept.chunk == nullptr ? nullptr : &kept;
}

int SdlAudio::MixVolume(float gain)
{
    return static_cast<int>(std::lround(std::clamp(gain, 0.0F, 1.0F) * MIX_MAX_VOLUME));
}

} // namespace Engine
