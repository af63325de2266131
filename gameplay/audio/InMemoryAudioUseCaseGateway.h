/*
 * A gateway whose store is its own two fields; AudioUseCase falls back to it when given none.
 */
#pragma once

#include "gameplay/audio/IAudioUseCaseGateway.h"

namespace Korvanel::Games::Quillory::UseCases::Audio::Impl {

// Keeps the switches for this run only; both start on.
class InMemoryAudioUseCaseGateway final : public IAudioUseCaseGateway {
public:
    bool LoadBackgroundMusicEnabledValue() override { return backgroundMusicEnabled; }
    bool LoadSoundEffectsEnabledValue() override { return soundEffectsEnabled; }
    void SaveBackgroundMusicEnabledValue(bool value) override { backgroundMusicEnabled = value; }
    void SaveSoundEffectsEnabledValue(bool value) override { soundEffectsEnabled = value; }

private:
    // AudioUseCase loads these in its constructor, before any save, so they decide how its
    // switches begin when it has no other gateway.
    bool backgroundMusicEnabled = true;
    bool soundEffectsEnabled = true;
};

} // namespace Korvanel::Games::Quillory::UseCases::Audio::Impl
