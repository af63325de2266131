#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"

#include <memory>

namespace Korvanel::Games::Quillory::App {

// The demo's sound: a click made here (a short decaying tone, so no file is needed), one
// source for it, and a mixer with a "Normal" and a "Quiet" snapshot.
class DemoAudio {
public:
    DemoAudio();

    [[nodiscard]] Engine::AudioSource& Source() { return source; }
    [[nodiscard]] Engine::AudioMixer& Mixer() { return mixer; }
    [[nodiscard]] const std::shared_ptr<const Engine::AudioClip>& Click() const { return click; }

private:
    Engine::AudioMixer mixer;
    Engine::AudioSource source;
    std::shared_ptr<const Engine::AudioClip> click;
};

} // namespace Korvanel::Games::Quillory::App
