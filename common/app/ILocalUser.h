#pragma once

#include "common/app/IUserProfile.h"

namespace Korvanel::Common::SocialPlatforms::API {

// The player on this device, signed in to a social platform or not.
class ILocalUser : public virtual IUserProfile {
public:
    [[nodiscard]] virtual bool IsAuthenticated() const = 0;
};

} // namespace Korvanel::Common::SocialPlatforms::API
