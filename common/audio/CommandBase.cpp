/*
 * Gives commands a common ending: fade the volume, run an optional step, then report completion.
 */
#include "common/audio/CommandBase.h"

#include "common/audio/AudioSourceExtensions.h"
#include "common/utils/ActionExtensions.h"

namespace Korvanel::Common::Audio::Impl {

CommandBase::CommandBase(float durationInSeconds, std::function<void()> onCompletion)
    : durationInSeconds(durationInSeconds)
    , onCompletion(std::move(onCompletion))
{
}

void CommandBase::OnCompleted(const Base::EventArgs& args)
{
    // Runs before the event, so a request made from the callback queues while this command is
    // still current.
    ActionExtensions::InvokeSafely(onCompletion);
    completed.Raise(this, args);
}

void CommandBase::FadeThenComplete(Engine::AudioSource* source, float volume, std::function<void()> after)
{
    // Without a source, start and target are equal and FadeTo finishes at once.
    const float from = source != nullptr ? source->Volume() : volume;
    // The captured self keeps the command alive until the fade is over.
    Utils::AudioSourceExtensions::FadeTo(
        source, from, volume, durationInSeconds, [self = shared_from_this(), after = std::move(after)] {
            if (after)
                after();
            self->OnCompleted(Base::EventArgs::Empty);
        });
}

} // namespace Korvanel::Common::Audio::Impl
