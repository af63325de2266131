/*
 * Declares the preferences-backed store for the audio switches, pairing one key with one load and
 * one save per switch.
 */
#pragma once

#include "gameplay/audio/IAudioUseCaseGateway.h"

#include <string_view>

namespace Korvanel::Games::Quillory::UseCases::Audio::Impl {

// Keeps the switches in the preferences; a switch never stored is on.
class PreferencesAudioUseCaseGateway final : public IAudioUseCaseGateway {
public:
    // Values already stored are found by this exact text; after a rename the switch would read as
    // on until saved again.
    static constexpr std::string_view BackgroundMusicEnabledKey = "mobi.korvanelgames.quillory.usecases.audio.BackgroundMusicEnabled";
    static constexpr std::string_view SoundEffectsEnabledKey = "mobi.korvanelgames.quillory.usecases.audio.SoundEffectsEnabled";

    bool LoadBackgroundMusicEnabledValue() override;
    bool LoadSoundEffectsEnabledValue() override;
    void SaveBackgroundMusicEnabledValue(bool value) override;
    void SaveSoundEffectsEnabledValue(bool value) override;
};

} // namespace Korvanel::Games::Quillory::UseCases::Audio::Impl
