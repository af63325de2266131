/*
 * Passes the pause as the action to run after the fade to 0; pausing first would cut the sound off
 * instead of fading it out.
 */
#include "common/audio/PauseCommand.h"

namespace Korvanel::Common::Audio::Impl {

PauseCommand::PauseCommand(float fadeOutInSeconds, std::function<void()> onCompletion)
    : CommandBase(fadeOutInSeconds, std::move(onCompletion))
{
}

void PauseCommand::Execute(Engine::AudioSource* source)
{
    FadeThenComplete(source, 0.0F, [source] {
        if (source != nullptr)
            source->Pause();
    });
}

} // namespace Korvanel::Common::Audio::Impl
