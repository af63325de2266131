#include "engine/sdl/SdlAudio.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

namespace Engine {

namespace {

// Channels past the sources' own, for one-shots.
constexpr int OneShotChannels = 16;

} // namespace

SdlAudio::SdlAudio(World& owner)
    : AudioOutput(owner)
{
}

SdlAudio::~SdlAudio()
{
    if (!opened)
        return;
    Mix_HaltChannel(-1);
    for (Track& track : tracks)
        StopClip(track);
    for (auto& [clip, sound] : sounds)
        Mix_FreeChunk(sound.chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::Open()
{
    tried = true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("No sound device (") + SDL_GetError() + "): the game runs silent");
        return;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        Log::Warning(std::string("No sound device (") + SDL_GetError() + "): the game runs silent");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    if (Mix_QuerySpec(&frequency, &format, &channels) == 0) {
        Log::Warning(std::string("No usable sound device (") + SDL_GetError() + "): the game runs silent");
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    opened = true;
    Reserve();
    // What was playing before the device came is picked up where the model has it.
    for (Track& track : tracks)
        track.playing = false;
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
    if (!tried) {
        if (firstFrameSeen)
            Open();
        firstFrameSeen = true;
    }
    for (Track& track : tracks)
        Sync(track);
    // Only now: every track whose clip changed has let go of its chunks into the old copy.
    ForgetUnheldSounds();
}

void SdlAudio::ForgetUnheldSounds()
{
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
        if (track.playing && !source.IsClipPlaying()) {
            StopClip(track);
        } else if (track.partial != nullptr && source.Loop() && source.Time() < track.time) {
            // The model came round to the start: the whole clip loops from here.
            StartClip(track, 0.0);
        }
        track.time = source.Time();
        if (opened && track.playing)
            Mix_Volume(track.channel, MixVolume(source.EffectiveVolume()));
    }
}

void SdlAudio::Sync(Track& track)
{
    const AudioSource& source = *track.source;
    if (!source.IsClipPlaying() || source.Clip() == nullptr) {
        if (track.playing)
            StopClip(track);
    } else if (!track.playing || track.jumps != source.PlaybackJumps() || track.loop != source.Loop()) {
        StartClip(track, source.Time());
    }
    track.jumps = source.PlaybackJumps();
    if (opened && track.playing && source.IsPaused() != track.paused) {
        if (source.IsPaused())
            Mix_Pause(track.channel);
        else
            Mix_Resume(track.channel);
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
    track.time = at;
    if (!opened)
        return;
    Sound* sound = SoundFor(source.Clip());
    if (sound == nullptr)
        return;
    Mix_Chunk* chunk = sound->chunk;
    int loops = source.Loop() ? -1 : 0;
    const std::size_t frameBytes = static_cast<std::size_t>(channels) * (SDL_AUDIO_BITSIZE(format) / 8U);
    const auto skip = static_cast<std::size_t>(at * frequency) * frameBytes;
    if (skip > 0 && skip < sound->pcm.size()) {
        // A seek: a chunk over the rest of the clip, played once (EndFrame loops the whole).
        track.partial = Mix_QuickLoad_RAW(sound->pcm.data() + skip, static_cast<Uint32>(sound->pcm.size() - skip));
        chunk = track.partial;
        loops = 0;
    }
    if (chunk == nullptr)
        return;
    Mix_Volume(track.channel, MixVolume(source.EffectiveVolume()));
    Mix_PlayChannel(track.channel, chunk, loops);
}

void SdlAudio::StopClip(Track& track)
{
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
