/*
 * Lets the audio use case load and save its two switches without knowing what stores them.
 */
#pragma once

namespace Korvanel::Games::Quillory::UseCases::Audio::Impl {

// Where the audio switches are kept.
class IAudioUseCaseGateway {
public:
    // Virtual because the use case owns and deletes its gateway through this type.
    virtual ~IAudioUseCaseGateway() = default;
    virtual bool LoadBackgroundMusicEnabledValue() = 0;
    virtual bool LoadSoundEffectsEnabledValue() = 0;
    virtual void SaveBackgroundMusicEnabledValue(bool value) = 0;
    virtual void SaveSoundEffectsEnabledValue(bool value) = 0;
};

} // namespace Korvanel::Games::Quillory::UseCases::Audio::Impl
