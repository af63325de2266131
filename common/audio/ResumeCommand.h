#pragma once

#include "common/audio/CommandBase.h"

namespace Korvanel::Common::Audio::Impl {

// Starts the source again (a paused one goes on where it was) and fades it in.
class ResumeCommand final : public CommandBase {
public:
    ResumeCommand(float fadeInInSeconds, std::function<void()> onCompletion);
    void Execute(Engine::AudioSource* source) override;
};

} // namespace Korvanel::Common::Audio::Impl
