#pragma once

namespace Korvanel::Common::App {

// Signs the player in to a social leaderboard while it is registered.
class ISocialLeaderboardAuthenticationUseCase {
public:
    virtual ~ISocialLeaderboardAuthenticationUseCase() = default;
    virtual void RegisterForEvents() = 0;
    virtual void UnregisterForEvents() = 0;
};

// For apps without a leaderboard.
class NullSocialLeaderboardAuthenticationUseCase final : public ISocialLeaderboardAuthenticationUseCase {
public:
    void RegisterForEvents() override { }
    void UnregisterForEvents() override { }
};

} // namespace Korvanel::Common::App
