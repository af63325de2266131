#include "scenes/gameplay/GameplayNotificationsUseCase.h"

#include "base/Exceptions.h"
#include "common/utils/PreferencesHelper.h"
#include "gameplay/themes/Theme.h"
#include "gameplay/notifications/UINotificationCenterAlertPresenter.h"

#include <string>

namespace Korvanel::Games::Quillory::Scenes {

using Common::Utils::PreferencesHelper;

GameplayScene::GameplayNotificationsUseCase::GameplayNotificationsUseCase(AlertPresenter* alerts)
    : anc(alerts)
{
    if (anc == nullptr)
        throw Base::ArgumentNullException("anc");
}

void GameplayScene::GameplayNotificationsUseCase::Start(const UseCases::Gameplay::ScreenUI::Impl::Theme& t)
{
    if (!t.AreSoundsAvailable() || PreferencesHelper::HasKey(SoundsAvailableDisplayedKey))
        return;
    // The completion runs when the player dismissed the notice, maybe after this screen
    // has gone: it needs nothing of it.
    anc->Show(std::string(SoundsTitle), std::string(SoundsMessage), 0.0F, 0.0F, std::string(SoundsDismissTitle), {},
        [] { PreferencesHelper::SetBool(SoundsAvailableDisplayedKey, true); });
}

} // namespace Korvanel::Games::Quillory::Scenes
