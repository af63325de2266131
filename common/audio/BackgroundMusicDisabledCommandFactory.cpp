/*
 * Builds the commands used while music is off. A play keeps its clip and fade time, whereas
 * resume, pause and stop all become the same MutedCommand.
 */
#include "common/audio/BackgroundMusicDisabledCommandFactory.h"

#include "common/audio/MutedCommand.h"
#include "common/audio/MutedPlayCommand.h"

namespace Korvanel::Common::Audio::Impl {

std::shared_ptr<CommandBase> BackgroundMusicDisabledCommandFactory::MakePlay(
    std::shared_ptr<const Engine::AudioClip> clip, float fadeInInSeconds, std::function<void()> onCompletion)
{
    return std::make_shared<MutedPlayCommand>(std::move(clip), fadeInInSeconds, std::move(onCompletion));
}

// The fade time goes unused, so its parameter has no name. The completion callback is still handed
// on, as the requester may be waiting for it.
std::shared_ptr<CommandBase> BackgroundMusicDisabledCommandFactory::MakeResume(
    float, std::function<void()> onCompletion)
{
    return std::make_shared<MutedCommand>(std::move(onCompletion));
}

std::shared_ptr<CommandBase> BackgroundMusicDisabledCommandFactory::MakePause(float, std::function<void()> onCompletion)
{
    return std::make_shared<MutedCommand>(std::move(onCompletion));
}

std::shared_ptr<CommandBase> BackgroundMusicDisabledCommandFactory::MakeStop(float, std::function<void()> onCompletion)
{
    return std::make_shared<MutedCommand>(std::move(onCompletion));
}

} // namespace Korvanel::Common::Audio::Impl
