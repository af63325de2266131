#pragma once

#include <string_view>

namespace Korvanel::Common::App {

// Push notifications: registration, targeting tags and the player's consent.
class IRemoteNotificationManager {
public:
    virtual ~IRemoteNotificationManager() = default;
    virtual void RegisterForRemoteNotifications() = 0;
    virtual void SendTag(std::string_view tagName, std::string_view tagValue) = 0;
    virtual void SetSubscription(bool value) = 0;
    virtual void SetUserDidProvidePrivacyConsent(bool value) = 0;
};

} // namespace Korvanel::Common::App
