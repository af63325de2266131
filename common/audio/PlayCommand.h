#pragma once

#include "common/audio/CommandBase.h"
#include "engine/audio/AudioClip.h"

namespace Korvanel::Common::Audio::Impl {

// Puts the clip on the source, starts it and fades it in to the music volume.
class PlayCommand final : public CommandBase {
public:
    PlayCommand(
        std::shared_ptr<const Engine::AudioClip> clip, float fadeInInSeconds, std::function<void()> onCompletion);
    void Execute(Engine::AudioSource* source) override;

private:
    std::shared_ptr<const Engine::AudioClip> clip;
};

} // namespace Korvanel::Common::Audio::Impl
