#pragma once

namespace Korvanel::Common::App {

// Signs the player in to a social leaderboard while it is registered.
class ISocialLeaderboardAuthenticationUseCase {
public:
    virtual ~ISocialLeaderboardAuthenticationUseCase() = default;
    virtual void RegisterForEvents() = 0;
    virtual void UnregisterForEvents() = 0;
};

} // namespace Korvanel::Common::App
