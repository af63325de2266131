#pragma once

#include "common/audio/IAudioStatusManager.h"
#include "common/audio/IGUIAudioPlayer.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"

#include <memory>
#include <string_view>

namespace Korvanel::Common::Audio::Impl {

// The base of an app's interface sounds, with the sound switch kept in the preference
// store (PreferencesKeyAudioDisabled). Sounds play on one of two extra sources while one
// is free, or overlapping on the main source when the app allows several at once. The
// sources are set in the screen layout before the component enters the scene, and must
// outlive it.
class AudioManagerBase : public Engine::Component, public API::IAudioStatusManager, public API::IGUIAudioPlayer {
public:
    static constexpr std::string_view PreferencesKeyAudioDisabled = "com.korvanelgames.common.audio.AudioDisabled";

    [[nodiscard]] Engine::AudioSource* MainAudioSource() const { return mainAudioSource; }
    void SetMainAudioSource(Engine::AudioSource* source) { mainAudioSource = source; }
    [[nodiscard]] Engine::AudioSource* ExtraAudioSource1() const { return extraAudioSource1; }
    void SetExtraAudioSource1(Engine::AudioSource* source) { extraAudioSource1 = source; }
    [[nodiscard]] Engine::AudioSource* ExtraAudioSource2() const { return extraAudioSource2; }
    void SetExtraAudioSource2(Engine::AudioSource* source) { extraAudioSource2 = source; }

    void SetAudioEnabled(bool audioEnabled, bool saveToDisk) override;
    [[nodiscard]] bool AudioEnabled() const override { return !audioDisabled; }
    [[nodiscard]] virtual bool MultipleAudioClipsAllowed() const { return false; }
    void PlayButtonClick() override = 0;

    // Throws Base::ArgumentNullException("audioClip") for none.
    void Play(std::shared_ptr<const Engine::AudioClip> clip);
    // Nothing while the sound is off; `force` overlaps it on the main source. Dropped when
    // both extra sources are busy.
    void PlayAudioClip(std::shared_ptr<const Engine::AudioClip> clip, bool force);
    // Reads the switch from the store again and tells HandleAudioEnabled.
    void Init();
    [[nodiscard]] static bool ReadAudioDisabledFromDisk();
    static void SaveAudioDisabledToDisk(bool value);

protected:
    // A missing main source is an error (logged) that leaves the manager unread; otherwise
    // Init.
    void Awake() override;
    virtual void HandleAudioEnabled(bool enabled) { (void)enabled; }

private:
    Engine::AudioSource* mainAudioSource = nullptr;
    Engine::AudioSource* extraAudioSource1 = nullptr;
    Engine::AudioSource* extraAudioSource2 = nullptr;
    bool audioDisabled = false;
};

} // namespace Korvanel::Common::Audio::Impl
