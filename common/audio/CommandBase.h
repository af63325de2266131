#pragma once

#include "base/Event.h"
#include "engine/audio/AudioSource.h"

#include <functional>
#include <memory>

namespace Korvanel::Common::Audio::Impl {

// One step of the background music: something done to the music's source with a volume
// fade; it completes when the fade ends. Commands are shared, so that one stays alive
// until its own fade has finished with it.
class CommandBase : public std::enable_shared_from_this<CommandBase> {
public:
    // The volume the music plays at.
    static constexpr float MusicVolume = 0.05F;

    CommandBase(float durationInSeconds, std::function<void()> onCompletion);
    virtual ~CommandBase() = default;
    CommandBase(const CommandBase&) = delete;
    CommandBase& operator=(const CommandBase&) = delete;

    // Raised after the command's own completion action.
    Base::Event<>& Completed() { return completed; }
    [[nodiscard]] float DurationInSeconds() const { return durationInSeconds; }

    // Carries the command out on `source` (none: only the completion happens).
    virtual void Execute(Engine::AudioSource* source) = 0;

protected:
    // Runs the completion action, then raises Completed; touches nothing after, as a
    // handler may drop the last reference but the caller's.
    virtual void OnCompleted(const Base::EventArgs& args);
    // Fades `source` from its volume to `volume` over the command's duration, then runs
    // `after` and completes.
    void FadeThenComplete(Engine::AudioSource* source, float volume, std::function<void()> after);

private:
    Base::Event<> completed;
    float durationInSeconds;
    std::function<void()> onCompletion;
};

} // namespace Korvanel::Common::Audio::Impl
