#pragma once

#include "base/Event.h"
#include "common/notifications/NotificationEventArgs.h"

#include <memory>

namespace Korvanel::Common::Notifications::Impl {

// A process-wide place where notices are posted for whoever shows them; raised without a
// sender.
class NotificationCenter {
public:
    static Base::Event<NotificationEventArgs>& NotificationPosted();
    // Throws ArgumentNullException("notification") for none.
    static void PostNotification(std::shared_ptr<const API::INotification> notification);
};

} // namespace Korvanel::Common::Notifications::Impl
