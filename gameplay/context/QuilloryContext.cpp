/*
 * Keeps the process-wide objects in a single State, built on first use by Instance(), through
 * which the accessors reach it. Prepare adds the analytics to that State and publishes them to the
 * common layer. Reset withdraws them and destroys the State, so references taken from it earlier
 * must not be used afterwards.
 */
#include "gameplay/context/QuilloryContext.h"

#include "common/analytics/NullAnalytics.h"
#include "common/analytics/ServiceAnalytics.h"
#include "common/analytics/SharedAnalytics.h"
#include "engine/platform/Clock.h"
#include "gameplay/audio/AudioUseCase.h"
#include "gameplay/audio/PreferencesAudioUseCaseGateway.h"
#include "gameplay/context/NullAdvertisingInitializer.h"

#include <memory>

namespace Korvanel::Games::Quillory::Context {

using Common::Analytics::SharedAnalytics;
using Common::Analytics::API::IAnalytics;
using UseCases::Audio::Impl::AudioUseCase;
using UseCases::Audio::Impl::PreferencesAudioUseCaseGateway;
using Gateway = UseCases::DailyChallenges::Impl::DailyChallengesGateway;

namespace {

struct State {
    // Members are built in this order, which is the order the start-up needs.
    Gateway dailyChallengesGateway { Engine::Clock::Now() };
    QuilloryContext::GameMode currentGameMode = QuilloryContext::GameMode::One;
    AudioUseCase audio { std::make_unique<PreferencesAudioUseCaseGateway>() };
    // Null until Prepare runs; Analytics() then answers with its fallback.
    std::shared_ptr<IAnalytics> analytics;
};

std::unique_ptr<State> state;

State& Instance()
{
    if (state == nullptr)
        state = std::make_unique<State>();
    return *state;
}

} // namespace

Gateway& QuilloryContext::DailyChallengesGateway()
{
    return Instance().dailyChallengesGateway;
}

QuilloryContext::GameMode QuilloryContext::CurrentGameMode()
{
    return Instance().currentGameMode;
}

void QuilloryContext::SetCurrentGameMode(GameMode mode)
{
    Instance().currentGameMode = mode;
}

UseCases::Audio::API::IAudioUseCaseInputPort& QuilloryContext::Audio()
{
    return Instance().audio;
}

IAnalytics& QuilloryContext::Analytics()
{
    // Static rather than part of State, so a reference to it outlives Reset.
    static Common::Analytics::Impl::NullAnalytics none;
    State& current = Instance();
    return current.analytics != nullptr ? *current.analytics : none;
}

void QuilloryContext::Prepare()
{
    State& current = Instance();
    current.analytics = std::make_shared<Common::Analytics::Impl::AnalyticsProxy>(AnalyticsServices());
    // Only a raw pointer is handed over; State keeps the ownership, which is why Reset has to
    // withdraw it.
    SharedAnalytics::SetCurrent(current.analytics.get());
    NullAdvertisingInitializer().Initialize();
}

Common::Analytics::Impl::AnalyticsProxy::Services QuilloryContext::AnalyticsServices()
{
    return { std::make_shared<Common::Analytics::Service::Impl::ServiceAnalytics>() };
}

void QuilloryContext::Reset()
{
    // Must come before the State is destroyed, or SharedAnalytics would point at a dead object.
    // The address check leaves a sink installed by someone else in place.
    if (state != nullptr && state->analytics != nullptr && &SharedAnalytics::Current() == state->analytics.get())
        SharedAnalytics::SetCurrent(nullptr);
    state.reset();
}

} // namespace Korvanel::Games::Quillory::Context
