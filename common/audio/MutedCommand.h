#pragma once

#include "common/audio/CommandBase.h"

namespace Korvanel::Common::Audio::Impl {

// With the music switched off: silences the source at once and stops it if it plays,
// whatever fade was asked for.
class MutedCommand final : public CommandBase {
public:
    explicit MutedCommand(std::function<void()> onCompletion);
    void Execute(Engine::AudioSource* source) override;
};

} // namespace Korvanel::Common::Audio::Impl
