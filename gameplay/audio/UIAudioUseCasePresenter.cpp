/*
 * Mirrors the audio switches onto four sources and steers playback, mixer transitions and clip
 * loading. Awake applies the switches once, and while a handler is attached it reapplies them on
 * every change. The sources' enabled flags then act as the gate: play requests consult them and
 * not the use case. Clip loading runs across frames and watches a flag that OnDestroy clears.
 */
#include "gameplay/audio/UIAudioUseCasePresenter.h"

#include "base/Delegate.h"
#include "engine/audio/AudioMixerSnapshot.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Resources.h"
#include "engine/tasks/WaitUntil.h"
#include "gameplay/audio/AudioUseCase.h"
#include "gameplay/audio/IAudioUseCaseInputPort.h"

#include <array>
#include <memory>

namespace Korvanel::Games::Quillory {

using UseCases::Audio::Impl::AudioUseCase;

namespace {

void EnableSource(Engine::AudioSource* source, bool value)
{
    if (source != nullptr)
        source->SetEnabled(value);
}

} // namespace

void UIAudioUseCasePresenter::Awake()
{
    LoadAudioSettings();
}

void UIAudioUseCasePresenter::OnEnable()
{
    Listen(true);
}

void UIAudioUseCasePresenter::OnDisable()
{
    Listen(false);
}

void UIAudioUseCasePresenter::OnDestroy()
{
    *alive = false;
}

void UIAudioUseCasePresenter::SetAudioUseCase(UseCases::Audio::API::IAudioUseCaseInputPort* useCase)
{
    // Listen works on the current pointer, so the handler has to leave the old use case before the
    // pointer changes. The new one is followed only if the old one was.
    const bool wasListening = listening;
    Listen(false);
    audioUseCase = useCase;
    if (wasListening)
        Listen(true);
    LoadAudioSettings();
}

void UIAudioUseCasePresenter::Listen(bool value)
{
    // A repeated value returns early, so the handler is not attached twice. Without a use case the
    // flag stays false, which keeps it true only while a handler is attached.
    if (value == listening || audioUseCase == nullptr)
        return;
    if (value)
        audioUseCase->PropertyChanged() += ::Base::Bind<&UIAudioUseCasePresenter::HandleAudioPropertyChanged>(this);
    else
        audioUseCase->PropertyChanged() -= ::Base::Bind<&UIAudioUseCasePresenter::HandleAudioPropertyChanged>(this);
    listening = value;
}

void UIAudioUseCasePresenter::HandleAudioPropertyChanged(const void*, const ::Base::PropertyChangedEventArgs& e)
{
    // Has to come first: the check below reads the enabled flag that this call brings up to date.
    LoadAudioSettings();
    // Turned on again: the music starts over.
    if (e.PropertyName == AudioUseCase::BackgroundMusicEnabledProperty && backgroundMusic != nullptr
        && backgroundMusic->Enabled())
        backgroundMusic->Play();
}

void UIAudioUseCasePresenter::LoadAudioSettings()
{
    if (audioUseCase == nullptr)
        return;
    EnableSource(backgroundMusic, audioUseCase->BackgroundMusicEnabled());
    const bool effects = audioUseCase->SoundEffectsEnabled();
    EnableSource(tileSelectedSoundEffect, effects);
    EnableSource(tilesMatchedSoundEffect, effects);
    EnableSource(gameCompletedSoundEffect, effects);
}

void UIAudioUseCasePresenter::PlaySoundEffect(Engine::AudioSource* source)
{
    if (source != nullptr && source->Enabled())
        source->Play();
}

void UIAudioUseCasePresenter::OnGameplayEnter()
{
    if (backgroundMusic != nullptr && backgroundMusic->Enabled())
        backgroundMusic->Play();
    // The later request wins: the music comes in within a beat.
    if (onMenuSnapshot != nullptr)
        onMenuSnapshot->TransitionTo(transitionOut);
    if (onGameplaySnapshot != nullptr)
        onGameplaySnapshot->TransitionTo(transitionIn);
}

void UIAudioUseCasePresenter::OnGameplayExit()
{
    // As on entry, the state being left is asked first and the one being entered last, so the
    // 0.46875 transition prevails over the 15 one.
    if (onGameplaySnapshot != nullptr)
        onGameplaySnapshot->TransitionTo(transitionOut);
    if (onMenuSnapshot != nullptr)
        onMenuSnapshot->TransitionTo(transitionIn);
}

Engine::Routine UIAudioUseCasePresenter::LoadAudioAssetsAsync(std::string bgmPath, std::string tssePath,
    std::string tmsePath, std::string gcsePath, std::function<void()> onLoaded)
{
    // Read through a copy: after a wait, `this` may be gone.
    const std::shared_ptr<bool> present = alive;
    // Index i stands for the same sound in paths, clips and sources, so the three arrays must keep
    // one order. The pointers stay valid across waits because the by-value parameters live in the
    // coroutine frame.
    const std::array<const std::string*, 4> paths { &bgmPath, &tssePath, &tmsePath, &gcsePath };
    std::array<std::shared_ptr<const Engine::AudioClip>, 4> clips;
    for (std::size_t i = 0; i < paths.size(); ++i) {
        if (paths[i]->empty())
            continue;
        const auto request = Engine::Resources::Current().LoadAudioClipAsync(*paths[i]);
        co_await Engine::WaitUntil([&request] { return request->IsDone(); });
        if (!*present)
            co_return;
        clips[i] = request->Asset();
    }
    // The sources are read after the last wait, so those set in the meantime are the ones used.
    // Nothing suspends from here on, so the flag needs no further check.
    const std::array<Engine::AudioSource*, 4> sources { backgroundMusic, tileSelectedSoundEffect,
        tilesMatchedSoundEffect, gameCompletedSoundEffect };
    for (std::size_t i = 0; i < sources.size(); ++i)
        if (sources[i] != nullptr)
            sources[i]->SetClip(clips[i]);
    if (onLoaded)
        onLoaded();
}

} // namespace Korvanel::Games::Quillory
