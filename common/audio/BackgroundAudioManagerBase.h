#pragma once

#include "common/audio/CommandBase.h"
#include "common/audio/IAudioStatusManager.h"
#include "common/audio/ICommandFactory.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"

#include <deque>
#include <functional>
#include <memory>
#include <string_view>

namespace Korvanel::Common::Audio::Impl {

// The base of an app's background music: play, pause and stop requests become fading
// commands that run one at a time, in the order asked for, on the music's source. With
// the music switched off (BackgroundMusicEnabledKey) a play only readies the clip and the
// rest silences the music at once; switching changes the commands asked for from then on.
// The source is set in the screen layout and must outlive the component; the fades end
// with the component.
class BackgroundAudioManagerBase : public Engine::Component, public API::IAudioStatusManager {
public:
    static constexpr std::string_view BackgroundMusicEnabledKey
        = "com.korvanelgames.common.audio.BackgroundMusicEnabled";

    BackgroundAudioManagerBase();

    [[nodiscard]] Engine::AudioSource* BackgroundAudioSource() const { return backgroundAudioSource; }
    void SetBackgroundAudioSource(Engine::AudioSource* source) { backgroundAudioSource = source; }

    // With a clip, plays it (fading in); without, resumes what was paused.
    void Play(std::shared_ptr<const Engine::AudioClip> clip, float fadeInInSeconds, std::function<void()> onCompletion);
    void Pause(float fadeOutInSeconds, std::function<void()> onCompletion);
    void Stop(float fadeOutInSeconds, std::function<void()> onCompletion);

    void SetAudioEnabled(bool audioEnabled, bool saveToDisk) override;
    [[nodiscard]] bool AudioEnabled() const override { return backgroundMusicEnabled; }

    // Commands waiting behind the one being carried out.
    [[nodiscard]] std::size_t QueuedCommandCount() const { return commands.size(); }
    [[nodiscard]] bool IsCarryingOutCommand() const { return currentCommand != nullptr; }

protected:
    // Reads the switch: on when never stored.
    void Awake() override;
    void OnDestroy() override;

private:
    [[nodiscard]] static std::unique_ptr<ICommandFactory> MakeFactory(bool enabled);
    void Enqueue(std::shared_ptr<CommandBase> command);
    void RunNext();
    void HandleCommandCompleted(const void* sender, const Base::EventArgs& e);

    bool backgroundMusicEnabled = true;
    std::shared_ptr<CommandBase> currentCommand;
    std::unique_ptr<ICommandFactory> commandFactory;
    std::deque<std::shared_ptr<CommandBase>> commands;
    Engine::AudioSource* backgroundAudioSource = nullptr;
};

} // namespace Korvanel::Common::Audio::Impl
