/*
 * Plays interface sounds behind a stored on/off switch. Awake loads the switch through Init,
 * SetAudioEnabled changes it, and PlayAudioClip consults it before picking a source. Init and
 * SetAudioEnabled both pass the resulting state to HandleAudioEnabled.
 */
#include "common/audio/AudioManagerBase.h"

#include "base/Exceptions.h"
#include "common/utils/PreferencesHelper.h"
#include "engine/core/Log.h"

namespace Korvanel::Common::Audio::Impl {

using Utils::PreferencesHelper;

void AudioManagerBase::Awake()
{
    if (mainAudioSource == nullptr) {
        // The exception is built only for its message and is not thrown.
        Engine::Log::Error(Base::ArgumentNullException("MainAudioSource").what());
        return;
    }
    Init();
}

void AudioManagerBase::Init()
{
    audioDisabled = ReadAudioDisabledFromDisk();
    HandleAudioEnabled(!audioDisabled);
}

bool AudioManagerBase::ReadAudioDisabledFromDisk()
{
    // A switch never stored counts as not disabled, so sound starts on.
    return PreferencesHelper::GetNullableBool(PreferencesKeyAudioDisabled).value_or(false);
}

void AudioManagerBase::SaveAudioDisabledToDisk(bool value)
{
    // The helper logs a failing store.
    PreferencesHelper::SetBool(PreferencesKeyAudioDisabled, value);
}

void AudioManagerBase::SetAudioEnabled(bool audioEnabled, bool saveToDisk)
{
    // Set before the hook runs, so AudioEnabled() already gives the new state there.
    audioDisabled = !audioEnabled;
    if (saveToDisk)
        SaveAudioDisabledToDisk(audioDisabled);
    HandleAudioEnabled(audioEnabled);
}

void AudioManagerBase::Play(std::shared_ptr<const Engine::AudioClip> clip)
{
    // Checked before the switch, so a null clip throws even while sound is off.
    if (clip == nullptr)
        throw Base::ArgumentNullException("audioClip");
    PlayAudioClip(std::move(clip), false);
}

void AudioManagerBase::PlayAudioClip(std::shared_ptr<const Engine::AudioClip> clip, bool force)
{
    if (audioDisabled)
        return;
    if (MultipleAudioClipsAllowed() || force) {
        if (mainAudioSource != nullptr)
            mainAudioSource->PlayOneShot(std::move(clip));
        return;
    }
    // A playing source is not interrupted: the first idle one is taken, and an unset one is passed
    // over.
    Engine::AudioSource* free = nullptr;
    if (extraAudioSource1 != nullptr && !extraAudioSource1->IsPlaying())
        free = extraAudioSource1;
    else if (extraAudioSource2 != nullptr && !extraAudioSource2->IsPlaying())
        free = extraAudioSource2;
    if (free == nullptr)
        return;
    free->SetClip(std::move(clip));
    free->Play();
}

} // namespace Korvanel::Common::Audio::Impl
