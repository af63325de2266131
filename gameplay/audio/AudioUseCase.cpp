/*
 * Keeps both switches in memory with the gateway as their store: the constructor loads them, and a
 * setter that changes one saves it and then raises the event.
 */
#include "gameplay/audio/AudioUseCase.h"

#include "gameplay/audio/InMemoryAudioUseCaseGateway.h"

namespace Korvanel::Games::Quillory::UseCases::Audio::Impl {

namespace {

std::unique_ptr<IAudioUseCaseGateway> OrInMemory(std::unique_ptr<IAudioUseCaseGateway> gateway)
{
    return gateway != nullptr ? std::move(gateway) : std::make_unique<InMemoryAudioUseCaseGateway>();
}

} // namespace

// The gateway is declared first in the class and so is ready for the two loads. They need "this->"
// because the parameter of the same name has been moved from.
AudioUseCase::AudioUseCase(std::unique_ptr<IAudioUseCaseGateway> gateway)
    : gateway(OrInMemory(std::move(gateway)))
    , backgroundMusicEnabled(this->gateway->LoadBackgroundMusicEnabledValue())
    , soundEffectsEnabled(this->gateway->LoadSoundEffectsEnabledValue())
{
}

void AudioUseCase::SetBackgroundMusicEnabled(bool value)
{
    if (value == backgroundMusicEnabled)
        return;
    // The field and the store change before the event, so a handler that reads the switch sees the
    // new value.
    backgroundMusicEnabled = value;
    gateway->SaveBackgroundMusicEnabledValue(value);
    OnPropertyChanged(BackgroundMusicEnabledProperty);
}

void AudioUseCase::SetSoundEffectsEnabled(bool value)
{
    if (value == soundEffectsEnabled)
        return;
    soundEffectsEnabled = value;
    gateway->SaveSoundEffectsEnabledValue(value);
    OnPropertyChanged(SoundEffectsEnabledProperty);
}

void AudioUseCase::OnPropertyChanged(const char* propertyName)
{
    if (propertyChanged.HasHandlers())
        propertyChanged.Raise(this, ::Base::PropertyChangedEventArgs(propertyName));
}

} // namespace Korvanel::Games::Quillory::UseCases::Audio::Impl
