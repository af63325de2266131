#pragma once

#include "common/audio/CommandBase.h"
#include "engine/audio/AudioClip.h"

namespace Korvanel::Common::Audio::Impl {

// With the music switched off: puts the clip on the source without starting it, so that
// switching the music on later has it ready.
class MutedPlayCommand final : public CommandBase {
public:
    MutedPlayCommand(
        std::shared_ptr<const Engine::AudioClip> clip, float fadeInInSeconds, std::function<void()> onCompletion);
    void Execute(Engine::AudioSource* source) override;

private:
    std::shared_ptr<const Engine::AudioClip> clip;
};

} // namespace Korvanel::Common::Audio::Impl
