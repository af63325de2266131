/*
 * Numbers the social platforms from 1, so 0 names none; Unknown is 999.
 */
#pragma once

#include <cstdint>

namespace Korvanel::Common::SocialPlatforms::API {

enum class SocialPlatform : std::int32_t {
    Facebook = 1,
    GameCenter = 2,
    PlayGames = 3,
    GameCircle = 4,
    Unknown = 999,
};

} // namespace Korvanel::Common::SocialPlatforms::API
