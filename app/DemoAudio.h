#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"

#include <memory>

namespace Engine {
class GameObject;
class World;
} // namespace Engine

namespace Korvanel::Games::Quillory::App {

// The demo's sound: a click made here (a short decaying tone, so no file is needed), a
// mixer with a "Normal" and a "Quiet" snapshot, and a source for the click on an object of
// its own in the world, which plays through whatever audio output is current.
class DemoAudio {
public:
    explicit DemoAudio(Engine::World& world);
    ~DemoAudio();
    DemoAudio(const DemoAudio&) = delete;
    DemoAudio& operator=(const DemoAudio&) = delete;

    [[nodiscard]] Engine::AudioSource& Source() { return *source; }
    [[nodiscard]] Engine::AudioMixer& Mixer() { return mixer; }
    [[nodiscard]] const std::shared_ptr<const Engine::AudioClip>& Click() const { return click; }

private:
    Engine::AudioMixer mixer;
    std::shared_ptr<const Engine::AudioClip> click;
    Engine::GameObject* holder;
    Engine::AudioSource* source;
};

} // namespace Korvanel::Games::Quillory::App
