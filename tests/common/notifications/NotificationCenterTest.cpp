/*
 * Posts notifications through the static NotificationCenter and checks what a subscriber receives.
 * The event outlives the test while the handler writes to the test's locals, so the handler has to
 * be unsubscribed by its token before they go out of scope.
 */
#include "base/Exceptions.h"
#include "common/notifications/Notification.h"
#include "common/notifications/NotificationCenter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace Korvanel::Common::Notifications;

TEST(NotificationCenterTest, PostsToSubscribersWithoutASenderAndRefusesNone)
{
    std::string seen;
    // Starts as a non-null address, so the nullptr found later can only come from the handler.
    const void* sender = &seen;
    const auto token = Impl::NotificationCenter::NotificationPosted().Subscribe(
        [&](const void* from, const Impl::NotificationEventArgs& e) {
            sender = from;
            seen = e.Notification->Title() + "|" + e.Notification->Message() + "|" + e.Notification->Footer();
        });
    Impl::NotificationCenter::PostNotification(std::make_shared<Impl::Notification>("Title", "Body", "Foot", 1500.0F));
    EXPECT_EQ(seen, "Title|Body|Foot");
    EXPECT_EQ(sender, nullptr);

    try {
        Impl::NotificationCenter::PostNotification(nullptr);
        ADD_FAILURE() << "no error for a missing notification";
    } catch (const Base::ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), "notification");
    }
    Impl::NotificationCenter::NotificationPosted().Unsubscribe(token);
    // Nobody listens any more: posting is harmless.
    Impl::NotificationCenter::PostNotification(std::make_shared<Impl::Notification>("Later", "", "", 0.0F));
    // Still the first text: the removed handler did not see "Later".
    EXPECT_EQ(seen, "Title|Body|Foot");
}
