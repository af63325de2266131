#pragma once

#include "common/analytics/AnalyticsProxy.h"
#include "common/analytics/IAnalytics.h"
#include "gameplay/audio/IAudioUseCaseInputPort.h"
#include "gameplay/dailychallenges/DailyChallengesGateway.h"
#include "gameplay/dailychallenges/TodayChallengeEventArgs.h"

namespace Quillory::Testing {
class StaticReset;
}

namespace Korvanel::Games::Quillory::Context {

// The objects that live for the whole process, reached from every screen, use case and
// presenter. The first use of any of them sets up, in this order: the daily star records
// for today's local date (applying the daily reset), the game mode One, and the audio
// switches over the preferences. Prepare then sets up analytics.
class QuilloryContext {
public:
    using GameMode = UseCases::DailyChallenges::Impl::TodayChallengeEventArgs::ID;

    static UseCases::DailyChallenges::Impl::DailyChallengesGateway& DailyChallengesGateway();
    // The level the player chose last; One until the main menu sets it.
    static GameMode CurrentGameMode();
    static void SetCurrentGameMode(GameMode mode);
    static UseCases::Audio::API::IAudioUseCaseInputPort& Audio();
    // The game's one analytics sink: a proxy over AnalyticsServices() once Prepare has
    // run; before that, one that keeps nothing.
    static Common::Analytics::API::IAnalytics& Analytics();

    // Finishes the start-up: analytics (also installed as the common layer's
    // SharedAnalytics) and the advertising package. Called once, by the initial screen.
    static void Prepare();
    // The game's analytics back-ends: one ServiceAnalytics.
    static Common::Analytics::Impl::AnalyticsProxy::Services AnalyticsServices();

private:
    friend class ::Quillory::Testing::StaticReset;
    // Forgets everything, so that the next use sets up afresh.
    static void Reset();
};

} // namespace Korvanel::Games::Quillory::Context
