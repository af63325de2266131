#pragma once

#include "common/app/SocialPlatform.h"

#include <string>

namespace Korvanel::Common::SocialPlatforms::API {

// A player as a social platform knows them.
class IUserProfile {
public:
    virtual ~IUserProfile() = default;
    [[nodiscard]] virtual const std::string& ID() const = 0;
    [[nodiscard]] virtual SocialPlatform Platform() const = 0;
};

} // namespace Korvanel::Common::SocialPlatforms::API
