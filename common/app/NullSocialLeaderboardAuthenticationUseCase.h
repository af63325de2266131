#pragma once

#include "common/app/ISocialLeaderboardAuthenticationUseCase.h"

namespace Korvanel::Common::App {

// For apps without a leaderboard.
class NullSocialLeaderboardAuthenticationUseCase final : public ISocialLeaderboardAuthenticationUseCase {
public:
    void RegisterForEvents() override { }
    void UnregisterForEvents() override { }
};

} // namespace Korvanel::Common::App
