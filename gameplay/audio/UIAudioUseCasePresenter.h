#pragma once

#include "base/PropertyChangedEventArgs.h"
#include "engine/core/Component.h"
#include "engine/tasks/Routine.h"

#include <functional>
#include <memory>
#include <string>

namespace Engine {
class AudioMixerSnapshot;
class AudioSource;
} // namespace Engine

namespace Korvanel::Games::Quillory::UseCases::Audio::API {
class IAudioUseCaseInputPort;
}

namespace Korvanel::Games::Quillory {

// The game's music and sound effects: loads a theme's clips into four sources, lets each
// sound only while its switch is on (following every change at once), and moves the mixer
// between its menu and gameplay states as a game starts and ends.
//
// The clips are decoded once, when they are loaded, and kept for the screen's life; the
// music loops over its clip. Without a sound device everything runs as usual and silently.
class UIAudioUseCasePresenter : public Engine::Component {
public:
    static constexpr float bpm = 128.0F;
    // One beat of the music.
    static constexpr float quarterNote = 0.46875F;
    // Towards the state being entered, and away from the one being left.
    static constexpr float transitionIn = 0.46875F;
    static constexpr float transitionOut = 15.0F;

    // Enables the music source exactly when the music switch is on and the three effect
    // sources exactly when the sounds switch is; a disabled source is silent.
    void LoadAudioSettings();
    // Plays the source's clip from the start when the source is enabled.
    void PlaySoundEffect(Engine::AudioSource* source);
    // Starts the music (if its switch is on) and brings the mixer into the gameplay state.
    void OnGameplayEnter();
    // Takes the mixer back to the menu state.
    void OnGameplayExit();
    // Loads the music and the three effects, one after another, skipping empty paths;
    // then gives each source its clip (none for a skipped or missing one) and runs
    // `onLoaded`. A routine of the frame loop; should the screen go while it loads, it
    // ends at its next step without touching the screen or running `onLoaded`.
    Engine::Routine LoadAudioAssetsAsync(std::string bgmPath, std::string tssePath, std::string tmsePath,
        std::string gcsePath, std::function<void()> onLoaded);

    // Set in the template: the switches to follow (the game's one audio use case) and the
    // mixer's states and the sources.
    void SetAudioUseCase(UseCases::Audio::API::IAudioUseCaseInputPort* useCase);
    void SetOnMenuSnapshot(const Engine::AudioMixerSnapshot* value) { onMenuSnapshot = value; }
    void SetOnGameplaySnapshot(const Engine::AudioMixerSnapshot* value) { onGameplaySnapshot = value; }
    void SetBackgroundMusic(Engine::AudioSource* value) { backgroundMusic = value; }
    void SetTileSelectedSoundEffect(Engine::AudioSource* value) { tileSelectedSoundEffect = value; }
    void SetTilesMatchedSoundEffect(Engine::AudioSource* value) { tilesMatchedSoundEffect = value; }
    void SetGameCompletedSoundEffect(Engine::AudioSource* value) { gameCompletedSoundEffect = value; }

    [[nodiscard]] Engine::AudioSource* BackgroundMusic() const { return backgroundMusic; }
    [[nodiscard]] Engine::AudioSource* TileSelectedSoundEffect() const { return tileSelectedSoundEffect; }
    [[nodiscard]] Engine::AudioSource* TilesMatchedSoundEffect() const { return tilesMatchedSoundEffect; }
    [[nodiscard]] Engine::AudioSource* GameCompletedSoundEffect() const { return gameCompletedSoundEffect; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Listen(bool value);
    void HandleAudioPropertyChanged(const void* sender, const ::Base::PropertyChangedEventArgs& e);

    UseCases::Audio::API::IAudioUseCaseInputPort* audioUseCase = nullptr;
    const Engine::AudioMixerSnapshot* onMenuSnapshot = nullptr;
    const Engine::AudioMixerSnapshot* onGameplaySnapshot = nullptr;
    Engine::AudioSource* backgroundMusic = nullptr;
    Engine::AudioSource* tileSelectedSoundEffect = nullptr;
    Engine::AudioSource* tilesMatchedSoundEffect = nullptr;
    Engine::AudioSource* gameCompletedSoundEffect = nullptr;
    bool listening = false;
    // Shared with the loading routines, which may outlive the screen.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

} // namespace Korvanel::Games::Quillory
