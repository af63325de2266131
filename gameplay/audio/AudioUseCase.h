#pragma once

#include "gameplay/audio/IAudioUseCaseGateway.h"
#include "gameplay/audio/IAudioUseCaseInputPort.h"
#include "gameplay/usecases/UseCaseBase.h"

#include <memory>

namespace Korvanel::Games::Quillory::UseCases::Audio::Impl {

// Holds the audio switches, saves each change through its gateway and announces it.
// Writing the value a switch already has does nothing.
class AudioUseCase final : public UseCases::API::UseCaseBase, public API::IAudioUseCaseInputPort {
public:
    static constexpr const char* BackgroundMusicEnabledProperty = "BackgroundMusicEnabled";
    static constexpr const char* SoundEffectsEnabledProperty = "SoundEffectsEnabled";

    // Without a gateway the switches are kept in memory only. Both are loaded at once.
    explicit AudioUseCase(std::unique_ptr<IAudioUseCaseGateway> gateway);

    [[nodiscard]] bool BackgroundMusicEnabled() const override { return backgroundMusicEnabled; }
    void SetBackgroundMusicEnabled(bool value) override;
    [[nodiscard]] bool SoundEffectsEnabled() const override { return soundEffectsEnabled; }
    void SetSoundEffectsEnabled(bool value) override;

    ::Base::Event<::Base::PropertyChangedEventArgs>& PropertyChanged() override { return propertyChanged; }

private:
    void OnPropertyChanged(const char* propertyName);

    std::unique_ptr<IAudioUseCaseGateway> gateway;
    bool backgroundMusicEnabled;
    bool soundEffectsEnabled;
    ::Base::Event<::Base::PropertyChangedEventArgs> propertyChanged;
};

} // namespace Korvanel::Games::Quillory::UseCases::Audio::Impl
