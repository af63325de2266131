/*
 * Hands a posted notice to event handlers.
 */
#pragma once

#include "base/EventArgs.h"
#include "common/notifications/INotification.h"

#include <memory>

namespace Korvanel::Common::Notifications::Impl {

struct NotificationEventArgs : Base::EventArgs {
    // Shared ownership: a handler that copies the pointer may keep the notice after the event.
    std::shared_ptr<const API::INotification> Notification;
};

} // namespace Korvanel::Common::Notifications::Impl
