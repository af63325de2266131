#include "engine/sdl/SdlAudio.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <string>

namespace Engine {

namespace {

// The sources' own channels, and at least this many above them for one-shots.
constexpr int SourceChannels = 48;
constexpr int OneShotChannels = 16;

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
    , mixer(SourceChannels + OneShotChannels)
{
}

SdlAudio::~SdlAudio()
{
    FinishClosing(true);
    if (closeTimer != 0)
        SDL_RemoveTimer(closeTimer);
    if (opened) {
        SDL_CloseAudioDevice(mixer.Detach());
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
    if (!mixer.Open()) {
        giveUp("No sound device");
        return;
    }
    if (mixer.Frequency() != frequency || mixer.OutputChannels() != channels) {
        // The sounds were made for another card format; nothing plays them now (the last
        // close halted every channel), so their clips may go.
        sounds.clear();
        frequency = mixer.Frequency();
        channels = mixer.OutputChannels();
    }
    opened = true;
    deviceHeld = false;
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
    // The next device starts afresh, not held.
    mixer.HaltAll();
    mixer.ResumeAll();
    const SDL_AudioDeviceID device = mixer.Detach();
    opened = false;
    deviceHeld = false;
    quiet = false;
    if (closeTimer != 0)
        SDL_RemoveTimer(closeTimer);
    closeTimer = 0;
    // Nothing initialises SDL's audio again before FinishClosing.
    closerDone = false;
    closer = std::thread([this, device] {
        SDL_CloseAudioDevice(device);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        closerDone = true;
    });
}

void SdlAudio::FinishClosing(bool wait)
{
    if (closer.joinable() && (wait || closerDone))
        closer.join();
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
        mixer.PauseAll();
        return;
    }
    // The game's own pauses stay.
    mixer.ResumeAll();
    for (Track& track : tracks) {
        if (track.playing && !track.paused)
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
    // Sources keep the channels below the one-shot pool, in the order they came.
    mixer.Reserve(static_cast<int>(std::min(tracks.size(), static_cast<std::size_t>(SourceChannels))));
}

int SdlAudio::ChannelOf(std::size_t place)
{
    return place < static_cast<std::size_t>(SourceChannels) ? static_cast<int>(place) : -1;
}

void SdlAudio::Followed(AudioSource& source)
{
    Track track;
    track.source = &source;
    track.channel = ChannelOf(tracks.size());
    if (track.channel < 0 && !saidSilentSources) {
        Log::Warning("More than " + std::to_string(SourceChannels) + " audio sources: the later ones are silent");
        saidSilentSources = true;
    }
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
    // Only now: every track whose clip changed has let go of the old copy.
    ForgetUnheldSounds();
    FinishClosing(false);
}

std::size_t SdlAudio::HeldCopyBytes() const
{
    std::size_t bytes = 0;
    for (const auto& held : sounds)
        bytes += held.second.copy.size() * sizeof(std::int16_t);
    return bytes;
}

ChannelMixer::Samples SdlAudio::Sound::Pcm() const
{
    return borrowed ? ChannelMixer::Samples(clip->Samples()) : ChannelMixer::Samples(copy);
}

void SdlAudio::ForgetUnheldSounds()
{
    for (auto it = sounds.begin(); it != sounds.end();) {
        if (it->second.clip.use_count() == 1) {
            // A one-shot's channel may still play the last of it: halted under the device's
            // lock, so that its thread is out of the samples before they go.
            mixer.HaltPlayingFrom(it->second.Pcm());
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
            mixer.SetVolume(track.channel, source.EffectiveVolume());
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
            mixer.Pause(track.channel);
        } else {
            mixer.Resume(track.channel);
            track.heardSince = Counter();
        }
        track.paused = source.IsPaused();
    }
    for (const AudioSource::OneShot& shot : source.OneShots()) {
        if (shot.number <= track.lastOneShot)
            continue;
        track.lastOneShot = shot.number;
        if (Sound* sound = SoundFor(shot.clip)) {
            mixer.Play(ChannelMixer::AnyFreeChannel, sound->Pcm(), 0, source.EffectiveVolume() * shot.volumeScale, {},
                sound->layout);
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
    if (!opened || track.channel < 0)
        return;
    Sound* sound = SoundFor(source.Clip());
    if (sound == nullptr)
        return;
    const ChannelMixer::Samples whole = sound->Pcm();
    // In whole frames of the samples played.
    const auto frame = static_cast<std::size_t>(sound->layout == ChannelMixer::Layout::Mono ? 1 : channels);
    auto skip = static_cast<std::size_t>(at * frequency) * frame;
    if (skip >= whole.size()) {
        // Past the end: a clip that plays once is over, a looping one starts round.
        if (!source.Loop())
            return;
        skip = 0;
    }
    const float volume = source.EffectiveVolume();
    // After a seek the rest of the clip plays once; a looping clip goes on with the whole
    // of it from there.
    const int channel = skip == 0
        ? mixer.Play(track.channel, whole, source.Loop() ? ChannelMixer::Forever : 0, volume, {}, sound->layout)
        : mixer.Play(track.channel, whole.subspan(skip), 0, volume, source.Loop() ? whole : ChannelMixer::Samples {},
            sound->layout);
    if (channel >= 0)
        track.heardSince = Counter();
}

void SdlAudio::StopClip(Track& track)
{
    if (opened && track.playing)
        mixer.Halt(track.channel);
    track.playing = false;
    track.paused = false;
}

SdlAudio::Sound* SdlAudio::SoundFor(const std::shared_ptr<const AudioClip>& clip)
{
    if (!opened || clip == nullptr)
        return nullptr;
    // A sound holds its clip: no other clip can come where it was while the sound is kept.
    if (const auto found = sounds.find(clip.get()); found != sounds.end())
        return found->second.playable ? &found->second : nullptr;
    Sound sound;
    sound.clip = clip;
    if (clip->Frequency() == frequency && (clip->Channels() == channels || clip->Channels() == 1)) {
        // Played from its own samples, a 1-channel clip on every speaker: music is not held twice.
        sound.borrowed = true;
        sound.layout = clip->Channels() == channels ? ChannelMixer::Layout::Output : ChannelMixer::Layout::Mono;
        sound.playable = true;
        return &sounds.emplace(clip.get(), std::move(sound)).first->second;
    }
    // The clip's PCM converted once to the card's format.
    SDL_AudioCVT cvt;
    const int built = SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(clip->Channels()), clip->Frequency(),
        AUDIO_S16SYS, static_cast<Uint8>(channels), frequency);
    const std::size_t count = clip->Samples().size();
    // (No conversion to do, 0, is the case played as it is above.)
    if (built > 0) {
        sound.copy.resize(count * static_cast<std::size_t>(std::max(cvt.len_mult, 1)));
        std::memcpy(sound.copy.data(), clip->Samples().data(), count * sizeof(std::int16_t));
        cvt.buf = reinterpret_cast<Uint8*>(sound.copy.data());
        cvt.len = static_cast<int>(count * sizeof(std::int16_t));
        if (SDL_ConvertAudio(&cvt) == 0) {
            sound.copy.resize(static_cast<std::size_t>(cvt.len_cvt) / sizeof(std::int16_t));
            sound.playable = true;
        }
    }
    if (!sound.playable)
        Log::Warning("Cannot play the sound \"" + clip->Name() + "\": " + SDL_GetError());
    Sound& kept = sounds.emplace(clip.get(), std::move(sound)).first->second;
    return kept.playable ? &kept : nullptr;
}

} // namespace Engine
