#pragma once

#include "common/audio/CommandBase.h"

namespace Korvanel::Common::Audio::Impl {

// Fades the source out, then pauses it.
class PauseCommand final : public CommandBase {
public:
    PauseCommand(float fadeOutInSeconds, std::function<void()> onCompletion);
    void Execute(Engine::AudioSource* source) override;
};

} // namespace Korvanel::Common::Audio::Impl
