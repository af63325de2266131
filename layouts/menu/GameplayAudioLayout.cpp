/*
 * Builds an object that holds the audio presenter and its four sources, and wires them to one
 * shared mixer. Every instance made from the template routes into the same groups and is given the
 * same two snapshots, so the mixer's state belongs to the game, not to the screen.
 */
#include "layouts/menu/GameplayAudioLayout.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "gameplay/audio/UIAudioUseCasePresenter.h"
#include "gameplay/context/QuilloryContext.h"

namespace Korvanel::Games::Quillory::Layouts {

using namespace Engine;

AudioMixer& GameplayAudioLayout::Mixer()
{
    // The lambda runs once, when the outer static is initialised, so the snapshots are added a
    // single time however often this is called.
    static AudioMixer& mixer = []() -> AudioMixer& {
        static AudioMixer made("Game", { "Music", "Effects" });
        made.AddSnapshot("OnMenu", { { "Music", 0.0F }, { "Effects", 1.0F } });
        made.AddSnapshot("OnGameplay", { { "Music", GameplayMusicVolume }, { "Effects", 1.0F } });
        return made;
    }();
    return mixer;
}

Template GameplayAudioLayout::Template()
{
    return [](GameObject& root) {
        root.SetName("GameplayAudio");
        auto& presenter = root.AddComponent<UIAudioUseCasePresenter>();
        AudioMixer& mixer = Mixer();
        const auto source = [&root](const char* name, const AudioMixerGroup* group) -> AudioSource& {
            auto& made = root.AddChild(name).AddComponent<AudioSource>();
            made.SetOutputGroup(group);
            return made;
        };
        // The names looked up here and below must match those given in Mixer().
        AudioSource& music = source("BackgroundMusic", mixer.FindGroup("Music"));
        music.SetLoop(true);
        const AudioMixerGroup* effects = mixer.FindGroup("Effects");
        presenter.SetBackgroundMusic(&music);
        presenter.SetTileSelectedSoundEffect(&source("TileSelectedSoundEffect", effects));
        presenter.SetTilesMatchedSoundEffect(&source("TilesMatchedSoundEffect", effects));
        presenter.SetGameCompletedSoundEffect(&source("GameCompletedSoundEffect", effects));
        presenter.SetOnMenuSnapshot(mixer.FindSnapshot("OnMenu"));
        presenter.SetOnGameplaySnapshot(mixer.FindSnapshot("OnGameplay"));
        presenter.SetAudioUseCase(&Context::QuilloryContext::Audio());
    };
}

} // namespace Korvanel::Games::Quillory::Layouts
