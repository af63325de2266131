#pragma once

#include "gameplay/notifications/UINotificationCenterPresenterBase.h"

namespace Korvanel::Games::Quillory::UseCases::NotificationCenter::Impl {

// Instructions that stay until they are hidden (the tutorial's banners).
class UINotificationCenterBannerPresenter : public UINotificationCenterPresenterBase { };

} // namespace Korvanel::Games::Quillory::UseCases::NotificationCenter::Impl
