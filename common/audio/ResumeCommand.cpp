/*
 * Starts the source before the fade, so that the rise to 0.05 can be heard; nothing is left to do
 * after it.
 */
#include "common/audio/ResumeCommand.h"

namespace Korvanel::Common::Audio::Impl {

ResumeCommand::ResumeCommand(float fadeInInSeconds, std::function<void()> onCompletion)
    : CommandBase(fadeInInSeconds, std::move(onCompletion))
{
}

void ResumeCommand::Execute(Engine::AudioSource* source)
{
    if (source != nullptr)
        source->Play();
    FadeThenComplete(source, MusicVolume, {});
}

} // namespace Korvanel::Common::Audio::Impl
