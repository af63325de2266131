#pragma once

#include "engine/core/Template.h"

namespace Engine {
class AudioMixer;
}

namespace Korvanel::Games::Quillory::Layouts {

// The gameplay screen's sound: the audio presenter over the game's audio switches, a
// looping music source and the three effect sources, routed through the game's mixer.
class GameplayAudioLayout {
public:
    // The game's one mixer, made on first use and kept for the whole run, as a mixer
    // outlives every source routed through it: the groups "Music" and "Effects" and the
    // states "OnMenu" (the music silent, the state it starts in) and "OnGameplay".
    static Engine::AudioMixer& Mixer();
    static constexpr float GameplayMusicVolume = 0.6F;

    [[nodiscard]] static Engine::Template Template();
};

} // namespace Korvanel::Games::Quillory::Layouts
