/*
 * Sets the clip and brings the volume to 0.05 but never calls Play, so a source started later is
 * already at the music volume.
 */
#include "common/audio/MutedPlayCommand.h"

namespace Korvanel::Common::Audio::Impl {

MutedPlayCommand::MutedPlayCommand(
    std::shared_ptr<const Engine::AudioClip> clip, float fadeInInSeconds, std::function<void()> onCompletion)
    : CommandBase(fadeInInSeconds, std::move(onCompletion))
    , clip(std::move(clip))
{
}

void MutedPlayCommand::Execute(Engine::AudioSource* source)
{
    if (source != nullptr)
        source->SetClip(clip);
    FadeThenComplete(source, MusicVolume, {});
}

} // namespace Korvanel::Common::Audio::Impl
