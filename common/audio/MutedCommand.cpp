/*
 * Hands the base a duration of 0, so the source drops to volume 0 without a fade and is then
 * stopped.
 */
#include "common/audio/MutedCommand.h"

namespace Korvanel::Common::Audio::Impl {

MutedCommand::MutedCommand(std::function<void()> onCompletion)
    : CommandBase(0.0F, std::move(onCompletion))
{
}

void MutedCommand::Execute(Engine::AudioSource* source)
{
    FadeThenComplete(source, 0.0F, [source] {
        // The clip stays on the source, unlike after a StopCommand.
        if (source != nullptr && source->IsPlaying())
            source->Stop();
    });
}

} // namespace Korvanel::Common::Audio::Impl
