/*
 * Stops the source and clears its clip only after the fade to 0; a later ResumeCommand then has no
 * clip to play until one is set.
 */
#include "common/audio/StopCommand.h"

namespace Korvanel::Common::Audio::Impl {

StopCommand::StopCommand(float fadeOutInSeconds, std::function<void()> onCompletion)
    : CommandBase(fadeOutInSeconds, std::move(onCompletion))
{
}

void StopCommand::Execute(Engine::AudioSource* source)
{
    FadeThenComplete(source, 0.0F, [source] {
        if (source != nullptr) {
            source->Stop();
            source->SetClip(nullptr);
        }
    });
}

} // namespace Korvanel::Common::Audio::Impl
