/*
 * Declares one maker for each step of the music, each handing back a shared CommandBase that does
 * nothing until Execute is called on it. The return type hides which class was picked, so a caller
 * treats a muted command like an audible one. Fade lengths are in seconds, but read the result's
 * own DurationInSeconds: a MutedCommand has 0 whatever was asked for.
 */
#pragma once

#include "common/audio/CommandBase.h"
#include "engine/audio/AudioClip.h"

#include <functional>
#include <memory>

namespace Korvanel::Common::Audio::Impl {

// Makes the background music's commands for the music switch's state.
class ICommandFactory {
public:
    virtual ~ICommandFactory() = default;
    [[nodiscard]] virtual std::shared_ptr<CommandBase> MakePlay(
        std::shared_ptr<const Engine::AudioClip> clip, float fadeInInSeconds, std::function<void()> onCompletion)
        = 0;
    // Takes no clip, as a resumed source goes on with the one it holds.
    [[nodiscard]] virtual std::shared_ptr<CommandBase> MakeResume(
        float fadeInInSeconds, std::function<void()> onCompletion)
        = 0;
    [[nodiscard]] virtual std::shared_ptr<CommandBase> MakePause(
        float fadeOutInSeconds, std::function<void()> onCompletion)
        = 0;
    [[nodiscard]] virtual std::shared_ptr<CommandBase> MakeStop(
        float fadeOutInSeconds, std::function<void()> onCompletion)
        = 0;
};

} // namespace Korvanel::Common::Audio::Impl
