/*
 * Reads and writes the two audio switches as booleans, one preferences key for each. Both loads go
 * through one helper and so share a default, while a save touches its own key alone.
 */
#include "gameplay/audio/PreferencesAudioUseCaseGateway.h"

#include "common/utils/PreferencesHelper.h"

namespace Korvanel::Games::Quillory::UseCases::Audio::Impl {

using Korvanel::Common::Utils::PreferencesHelper;

namespace {

bool Load(std::string_view key)
{
    // The nullable read tells a missing key from a stored false, which stays false.
    return PreferencesHelper::GetNullableBool(key).value_or(true);
}

} // namespace

bool PreferencesAudioUseCaseGateway::LoadBackgroundMusicEnabledValue() { return Load(BackgroundMusicEnabledKey); }
bool PreferencesAudioUseCaseGateway::LoadSoundEffectsEnabledValue() { return Load(SoundEffectsEnabledKey); }

void PreferencesAudioUseCaseGateway::SaveBackgroundMusicEnabledValue(bool value)
{
    PreferencesHelper::SetBool(BackgroundMusicEnabledKey, value);
}

void PreferencesAudioUseCaseGateway::SaveSoundEffectsEnabledValue(bool value)
{
    PreferencesHelper::SetBool(SoundEffectsEnabledKey, value);
}

} // namespace Korvanel::Games::Quillory::UseCases::Audio::Impl
