/*
 * Accepts the notification calls and does nothing, so callers need no special case. Tags, the
 * subscription choice and the consent value are discarded, not remembered.
 */
#pragma once

#include "common/app/IRemoteNotificationManager.h"

#include <string_view>

namespace Korvanel::Common::App {

// For apps that send no push notifications.
class NullRemoteNotificationManager final : public IRemoteNotificationManager {
public:
    void RegisterForRemoteNotifications() override { }
    void SendTag(std::string_view, std::string_view) override { }
    void SetSubscription(bool) override { }
    void SetUserDidProvidePrivacyConsent(bool) override { }
};

} // namespace Korvanel::Common::App
