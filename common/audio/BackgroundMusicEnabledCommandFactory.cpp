/*
 * Builds the commands used while music is on, with a separate class for each kind of request. The
 * commands are returned unstarted, and the caller executes them.
 */
#include "common/audio/BackgroundMusicEnabledCommandFactory.h"

#include "common/audio/PauseCommand.h"
#include "common/audio/PlayCommand.h"
#include "common/audio/ResumeCommand.h"
#include "common/audio/StopCommand.h"

namespace Korvanel::Common::Audio::Impl {

// Shared ownership matters here: CommandBase::FadeThenComplete calls shared_from_this, which needs
// a shared_ptr to own the command.
std::shared_ptr<CommandBase> BackgroundMusicEnabledCommandFactory::MakePlay(
    std::shared_ptr<const Engine::AudioClip> clip, float fadeInInSeconds, std::function<void()> onCompletion)
{
    return std::make_shared<PlayCommand>(std::move(clip), fadeInInSeconds, std::move(onCompletion));
}

// The manager's Play comes here when it is given no clip.
std::shared_ptr<CommandBase> BackgroundMusicEnabledCommandFactory::MakeResume(
    float fadeInInSeconds, std::function<void()> onCompletion)
{
    return std::make_shared<ResumeCommand>(fadeInInSeconds, std::move(onCompletion));
}

std::shared_ptr<CommandBase> BackgroundMusicEnabledCommandFactory::MakePause(
    float fadeOutInSeconds, std::function<void()> onCompletion)
{
    return std::make_shared<PauseCommand>(fadeOutInSeconds, std::move(onCompletion));
}

// Takes the same arguments as MakePause, so only the class chosen tells them apart.
std::shared_ptr<CommandBase> BackgroundMusicEnabledCommandFactory::MakeStop(
    float fadeOutInSeconds, std::function<void()> onCompletion)
{
    return std::make_shared<StopCommand>(fadeOutInSeconds, std::move(onCompletion));
}

} // namespace Korvanel::Common::Audio::Impl
