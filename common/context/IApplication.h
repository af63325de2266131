/*
 * Declares what an app must state about itself. BaseApplication answers the version, the contact
 * address and multi-touch; a concrete app still has to supply its name, bundle, icon, number and
 * privacy policy.
 */
#pragma once

#include "common/app/KorvanelGamesAppNumber.h"

#include <string>

namespace Korvanel::Common::App {

// What an app built on the framework says about itself.
class IApplication {
public:
    // GameContext deletes its descriptor through this type, so the destructor must be virtual.
    virtual ~IApplication() = default;
    [[nodiscard]] virtual std::string ApplicationName() const = 0;
    [[nodiscard]] virtual std::string BundleID() const = 0;
    [[nodiscard]] virtual std::string IconURL() const = 0;
    [[nodiscard]] virtual KorvanelGamesAppNumber AppNumber() const = 0;
    [[nodiscard]] virtual std::string Version() const = 0;
    [[nodiscard]] virtual std::string PrivacyPolicyURL() const = 0;
    [[nodiscard]] virtual std::string ContactEmailAddress() const = 0;
    [[nodiscard]] virtual bool IsMultiTouchEnabled() const = 0;
};

} // namespace Korvanel::Common::App
