/*
 * Sets the clip first, so that Play starts the new one, then lets the base fade to 0.05 and
 * complete.
 */
#include "common/audio/PlayCommand.h"

namespace Korvanel::Common::Audio::Impl {

PlayCommand::PlayCommand(
    std::shared_ptr<const Engine::AudioClip> clip, float fadeInInSeconds, std::function<void()> onCompletion)
    : CommandBase(fadeInInSeconds, std::move(onCompletion))
    , clip(std::move(clip))
{
}

void PlayCommand::Execute(Engine::AudioSource* source)
{
    if (source != nullptr) {
        source->SetClip(clip);
        // A source that already plays is not started a second time.
        if (!source->IsPlaying())
            source->Play();
    }
    FadeThenComplete(source, MusicVolume, {});
}

} // namespace Korvanel::Common::Audio::Impl
