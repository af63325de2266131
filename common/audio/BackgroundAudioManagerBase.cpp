/*
 * Queues music requests as commands and runs them one at a time. Play, Pause and Stop have the
 * current factory build a command, Enqueue appends it, and RunNext starts it if nothing is
 * running. When a command raises Completed, HandleCommandCompleted lets go of it and calls RunNext
 * again. Awake and SetAudioEnabled replace the factory, which leaves commands already queued
 * unchanged.
 */
#include "common/audio/BackgroundAudioManagerBase.h"

#include "base/Delegate.h"
#include "common/audio/AudioSourceExtensions.h"
#include "common/audio/BackgroundMusicDisabledCommandFactory.h"
#include "common/audio/BackgroundMusicEnabledCommandFactory.h"
#include "common/utils/PreferencesHelper.h"

namespace Korvanel::Common::Audio::Impl {

using Utils::PreferencesHelper;

// The flag is declared before the factory, so its default of true is already set when MakeFactory
// reads it. A request made before Awake therefore finds a factory.
BackgroundAudioManagerBase::BackgroundAudioManagerBase()
    : commandFactory(MakeFactory(backgroundMusicEnabled))
{
}

std::unique_ptr<ICommandFactory> BackgroundAudioManagerBase::MakeFactory(bool enabled)
{
    if (enabled)
        return std::make_unique<BackgroundMusicEnabledCommandFactory>();
    return std::make_unique<BackgroundMusicDisabledCommandFactory>();
}

void BackgroundAudioManagerBase::Awake()
{
    backgroundMusicEnabled = PreferencesHelper::GetNullableBool(BackgroundMusicEnabledKey).value_or(true);
    commandFactory = MakeFactory(backgroundMusicEnabled);
}

void BackgroundAudioManagerBase::OnDestroy()
{
    // Waiting commands are dropped without running their callbacks.
    commands.clear();
    if (currentCommand != nullptr) {
        // Unsubscribed before the release, because a fade's callback can hold the command beyond
        // the reset and must not reach this object.
        currentCommand->Completed() -= Base::Bind<&BackgroundAudioManagerBase::HandleCommandCompleted>(this);
        currentCommand.reset();
    }
    Utils::AudioSourceExtensions::StopFades(backgroundAudioSource);
}

void BackgroundAudioManagerBase::Play(
    std::shared_ptr<const Engine::AudioClip> clip, float fadeInInSeconds, std::function<void()> onCompletion)
{
    if (clip != nullptr)
        Enqueue(commandFactory->MakePlay(std::move(clip), fadeInInSeconds, std::move(onCompletion)));
    else
        Enqueue(commandFactory->MakeResume(fadeInInSeconds, std::move(onCompletion)));
}

void BackgroundAudioManagerBase::Pause(float fadeOutInSeconds, std::function<void()> onCompletion)
{
    Enqueue(commandFactory->MakePause(fadeOutInSeconds, std::move(onCompletion)));
}

void BackgroundAudioManagerBase::Stop(float fadeOutInSeconds, std::function<void()> onCompletion)
{
    Enqueue(commandFactory->MakeStop(fadeOutInSeconds, std::move(onCompletion)));
}

void BackgroundAudioManagerBase::SetAudioEnabled(bool audioEnabled, bool saveToDisk)
{
    backgroundMusicEnabled = audioEnabled;
    commandFactory = MakeFactory(backgroundMusicEnabled);
    // The helper logs a failing store.
    if (saveToDisk)
        PreferencesHelper::SetBool(BackgroundMusicEnabledKey, backgroundMusicEnabled);
}

void BackgroundAudioManagerBase::Enqueue(std::shared_ptr<CommandBase> command)
{
    commands.push_back(std::move(command));
    RunNext();
}

void BackgroundAudioManagerBase::RunNext()
{
    // With a command running, a new request just waits; that command's completion calls here
    // again.
    if (currentCommand != nullptr || commands.empty())
        return;
    currentCommand = std::move(commands.front());
    commands.pop_front();
    // Subscribed before Execute, since a command may complete inside it.
    currentCommand->Completed() += Base::Bind<&BackgroundAudioManagerBase::HandleCommandCompleted>(this);
    // A command that completes inside Execute is let go of before Execute returns; this
    // copy keeps it alive until then.
    const std::shared_ptr<CommandBase> running = currentCommand;
    running->Execute(backgroundAudioSource);
}

void BackgroundAudioManagerBase::HandleCommandCompleted(const void*, const Base::EventArgs&)
{
    if (currentCommand == nullptr)
        return;
    currentCommand->Completed() -= Base::Bind<&BackgroundAudioManagerBase::HandleCommandCompleted>(this);
    // Cleared before RunNext, which would otherwise see a command still running and return.
    currentCommand.reset();
    RunNext();
}

} // namespace Korvanel::Common::Audio::Impl
