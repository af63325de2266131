/*
 * Drives a three-state round from two inputs, the player's taps and the timer's callback. A tap
 * leads from idle to waiting and the callback from waiting to ready; a tap in either of those two
 * ends the round.
 */
#include "examples/framework-tour/ReactionRound.h"

#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

namespace Korvanel::Examples::FrameworkTour {

ReactionRound::ReactionRound(Common::Frame::API::IFrameEventsManager* frameEventsManager)
    : wait(frameEventsManager)
{
    wait.SetElapsed([this] { HandleWaitOver(); });
}

void ReactionRound::Tap()
{
    switch (state) {
    case State::Idle:
        state = State::Waiting;
        wait.SetIntervalInMilliseconds(random.Next(ShortestWaitMs, LongestWaitMs + 1));
        wait.Start();
        return;
    case State::Waiting:
        wait.Stop();
        // Back to idle before the event, so a handler that taps starts a new round.
        state = State::Idle;
        OnEnded(RoundEndedEventArgs(true, 0, 0));
        return;
    case State::Ready: {
        const double seconds = Engine::Time::RealTimeSinceStartup() - readySince;
        // 0.2504 s rounds to 250 ms and scores 750; from 1000 ms on the score is 0, and the time
        // itself is capped at 60000.
        const auto reaction = static_cast<std::int32_t>(std::clamp(std::lround(seconds * 1000.0), 0L, 60'000L));
        state = State::Idle;
        OnEnded(RoundEndedEventArgs(false, reaction, std::max(0, 1000 - reaction)));
        return;
    }
    }
}

void ReactionRound::HandleWaitOver()
{
    state = State::Ready;
    readySince = Engine::Time::RealTimeSinceStartup();
    OnReadied();
}

void ReactionRound::OnReadied()
{
    readied.Raise(this, Base::EventArgs::Empty);
}

void ReactionRound::OnEnded(const RoundEndedEventArgs& e)
{
    ended.Raise(this, e);
}

} // namespace Korvanel::Examples::FrameworkTour
