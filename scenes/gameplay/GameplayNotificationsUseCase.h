#pragma once

#include "scenes/gameplay/GameplayScene.h"

#include <string_view>

namespace Korvanel::Games::Quillory::UseCases::NotificationCenter::Impl {
class UINotificationCenterAlertPresenter;
}
namespace Korvanel::Games::Quillory::UseCases::Gameplay::ScreenUI::Impl {
struct Theme;
}

namespace Korvanel::Games::Quillory::Scenes {

// Tells the player, once, that a theme with music has sounds and where to switch them: the
// notice stays until it is dismissed, and only the dismissal is remembered, so a notice the
// app was closed over comes again.
class GameplayScene::GameplayNotificationsUseCase {
public:
    static constexpr std::string_view SoundsAvailableDisplayedKey
        = "mobi.korvanelgames.quillory.usecases.notifications.SoundsAvailableDisplayed";
    static constexpr std::string_view SoundsTitle = "Sounds Enabled";
    static constexpr std::string_view SoundsMessage
        = "This theme contains sounds! Turn sounds on or off by accessing the bottom left menu.";
    static constexpr std::string_view SoundsDismissTitle = "Understood";

    using AlertPresenter = UseCases::NotificationCenter::Impl::UINotificationCenterAlertPresenter;

    // Not owned. Throws ArgumentNullException("anc") without one.
    explicit GameplayNotificationsUseCase(AlertPresenter* anc);

    void Start(const UseCases::Gameplay::ScreenUI::Impl::Theme& t);

private:
    AlertPresenter* anc;
};

} // namespace Korvanel::Games::Quillory::Scenes
