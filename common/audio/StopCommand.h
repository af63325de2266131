#pragma once

#include "common/audio/CommandBase.h"

namespace Korvanel::Common::Audio::Impl {

// Fades the source out, then stops it and takes its clip away.
class StopCommand final : public CommandBase {
public:
    StopCommand(float fadeOutInSeconds, std::function<void()> onCompletion);
    void Execute(Engine::AudioSource* source) override;
};

} // namespace Korvanel::Common::Audio::Impl
