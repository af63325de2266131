#pragma once

#include "common/audio/ICommandFactory.h"

namespace Korvanel::Common::Audio::Impl {

// Music off: a play only readies the clip, everything else silences the music at once.
class BackgroundMusicDisabledCommandFactory final : public ICommandFactory {
public:
    [[nodiscard]] std::shared_ptr<CommandBase> MakePlay(std::shared_ptr<const Engine::AudioClip> clip,
        float fadeInInSeconds, std::function<void()> onCompletion) override;
    [[nodiscard]] std::shared_ptr<CommandBase> MakeResume(
        float fadeInInSeconds, std::function<void()> onCompletion) override;
    [[nodiscard]] std::shared_ptr<CommandBase> MakePause(
        float fadeOutInSeconds, std::function<void()> onCompletion) override;
    [[nodiscard]] std::shared_ptr<CommandBase> MakeStop(
        float fadeOutInSeconds, std::function<void()> onCompletion) override;
};

} // namespace Korvanel::Common::Audio::Impl
