#pragma once

#include "base/INotifyPropertyChanged.h"
#include "gameplay/usecases/IUseCase.h"

namespace Korvanel::Games::Quillory::UseCases::Audio::API {

// The player's two audio switches; every change is announced with the property's name
// ("BackgroundMusicEnabled", "SoundEffectsEnabled").
class IAudioUseCaseInputPort : public virtual UseCases::API::IUseCase, public ::Base::INotifyPropertyChanged {
public:
    [[nodiscard]] virtual bool BackgroundMusicEnabled() const = 0;
    virtual void SetBackgroundMusicEnabled(bool value) = 0;
    [[nodiscard]] virtual bool SoundEffectsEnabled() const = 0;
    virtual void SetSoundEffectsEnabled(bool value) = 0;
};

} // namespace Korvanel::Games::Quillory::UseCases::Audio::API
