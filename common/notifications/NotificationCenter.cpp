/*
 * Delivers posted notices to the subscribers of one process-wide event.
 */
#include "common/notifications/NotificationCenter.h"

#include "base/Exceptions.h"

namespace Korvanel::Common::Notifications::Impl {

Base::Event<NotificationEventArgs>& NotificationCenter::NotificationPosted()
{
    // Built on the first call, so it is ready even for a subscriber that registers during static
    // initialization.
    static Base::Event<NotificationEventArgs> posted;
    return posted;
}

void NotificationCenter::PostNotification(std::shared_ptr<const API::INotification> notification)
{
    // Checked before raising, so handlers reached through this method need no null test.
    if (notification == nullptr)
        throw Base::ArgumentNullException("notification");
    NotificationEventArgs args;
    args.Notification = std::move(notification);
    NotificationPosted().Raise(nullptr, args);
}

} // namespace Korvanel::Common::Notifications::Impl
