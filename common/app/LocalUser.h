/*
 * Holds the player's sign-in state, ID and platform as three independent fields. Setting one
 * leaves the others as they were, so a caller that signs a player in or out updates each one it
 * needs.
 */
#pragma once

#include "common/app/ILocalUser.h"

#include <string>

namespace Korvanel::Common::SocialPlatforms::Impl {

// A player who has not signed in anywhere until told otherwise.
class LocalUser final : public API::ILocalUser {
public:
    [[nodiscard]] bool IsAuthenticated() const override { return isAuthenticated; }
    void SetIsAuthenticated(bool value) { isAuthenticated = value; }
    // The reference is to the field itself, so a later SetID shows through it.
    [[nodiscard]] const std::string& ID() const override { return id; }
    void SetID(std::string value) { id = std::move(value); }
    [[nodiscard]] API::SocialPlatform Platform() const override { return platform; }
    void SetPlatform(API::SocialPlatform value) { platform = value; }

private:
    bool isAuthenticated = false;
    std::string id;
    API::SocialPlatform platform = API::SocialPlatform::Unknown;
};

} // namespace Korvanel::Common::SocialPlatforms::Impl
