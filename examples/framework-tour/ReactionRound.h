#pragma once

#include "base/Event.h"
#include "base/Random.h"
#include "common/lifecycle/IFrameEventsManager.h"
#include "common/timing/FrameTimer.h"
#include "examples/framework-tour/RoundEndedEventArgs.h"

namespace Korvanel::Examples::FrameworkTour {

// The tour's little game: a tap starts a round; after a wait of 1 to 2.5 seconds the round
// is ready, and the next tap ends it with the time it took (in real time, as the frame
// timer counts it). A tap during the wait ends it too soon. A reaction of t milliseconds
// scores 1000 - t, at least 0.
class ReactionRound {
public:
    enum class State { Idle, Waiting, Ready };

    static constexpr std::int32_t ShortestWaitMs = 1000;
    static constexpr std::int32_t LongestWaitMs = 2500;

    // Throws Base::ArgumentNullException("frameEventsManager") for none.
    explicit ReactionRound(Common::Frame::API::IFrameEventsManager* frameEventsManager);

    [[nodiscard]] State GetState() const { return state; }
    // Raised when the wait is over.
    Base::Event<>& Readied() { return readied; }
    Base::Event<RoundEndedEventArgs>& Ended() { return ended; }

    void Tap();

private:
    void HandleWaitOver();
    void OnReadied();
    void OnEnded(const RoundEndedEventArgs& e);

    Common::Timing::Impl::FrameTimer wait;
    Base::Random random = Base::Random::Unpredictable();
    State state = State::Idle;
    double readySince = 0.0;
    Base::Event<> readied;
    Base::Event<RoundEndedEventArgs> ended;
};

} // namespace Korvanel::Examples::FrameworkTour
