/*
 * Stores the first theme choice and reports the theme in use, with the flag read once at
 * construction deciding both. After a first choice the key is set at once, but LogUsedTheme stays
 * silent until a new object reads it.
 */
#include "gameplay/themes/ThemeAnalytics.h"

#include "common/analytics/IAnalytics.h"
#include "common/analytics/SharedAnalytics.h"
#include "common/utils/PreferencesHelper.h"
#include "gameplay/themes/ThemeGateway.h"

namespace Korvanel::Games::Quillory {

using Common::Utils::PreferencesHelper;
using UseCases::Gameplay::ScreenUI::Impl::ThemeFactory;
using UseCases::Gameplay::ScreenUI::Impl::ThemeGateway;

ThemeAnalytics::ThemeAnalytics()
    : wasThemeSelected(PreferencesHelper::HasKey(WasThemeSelectedKey))
{
}

void ThemeAnalytics::HandleThemeSelected(ThemeFactory::Themes)
{
    if (!wasThemeSelected)
        PreferencesHelper::SetInt(WasThemeSelectedKey, 1);
}

void ThemeAnalytics::LogUsedTheme()
{
    if (!wasThemeSelected)
        return;
    // A theme number outside the known five is sent as its digits.
    Common::Analytics::SharedAnalytics::Current().LogEvent(
        "themeUsed", Common::Analytics::API::MakeEventData({ { "id", ThemeFactory::ToString(ThemeGateway::CurrentTheme()) } }));
}

} // namespace Korvanel::Games::Quillory
