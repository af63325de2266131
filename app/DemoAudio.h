#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"

#include <memory>

namespace Korvanel::Games::Quillory::App {

// The demo's sound assets: a click made here (a short decaying tone, so no file is needed)
// and a mixer whose "Effects" group the click plays through, with a "Normal" and a "Quiet"
// snapshot. Like any asset it outlives the scene that uses it: sources keep a pointer to
// the group.
class DemoAudio {
public:
    DemoAudio();
    DemoAudio(const DemoAudio&) = delete;
    DemoAudio& operator=(const DemoAudio&) = delete;

    [[nodiscard]] const std::shared_ptr<const Engine::AudioClip>& Click() const { return click; }
    [[nodiscard]] const Engine::AudioMixerGroup& Effects() const { return *effects; }
    [[nodiscard]] const Engine::AudioMixerSnapshot& Normal() const { return *normal; }
    [[nodiscard]] const Engine::AudioMixerSnapshot& Quiet() const { return *quiet; }

private:
    Engine::AudioMixer mixer;
    std::shared_ptr<const Engine::AudioClip> click;
    const Engine::AudioMixerGroup* effects;
    const Engine::AudioMixerSnapshot* normal;
    const Engine::AudioMixerSnapshot* quiet;
};

} // namespace Korvanel::Games::Quillory::App
