/*
 * Lets the player pick one of five themes and keeps a marker on the current one. Each click
 * handler goes through Select, which stores the choice in ThemeGateway, reports it and starts
 * loading its pictures. Select does not touch the markers: the gateway's change event leads back
 * to UpdateMarkers. That subscription lasts from OnEnable to OnDisable, which is why OnEnable also
 * refreshes the markers itself.
 */
#include "gameplay/themes/UIThemesUseCasePresenter.h"

#include "base/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "gameplay/themes/ThemeGateway.h"
#include "gameplay/themes/ThemePictures.h"

#include <cstddef>

namespace Korvanel::Games::Quillory {

using UseCases::Gameplay::ScreenUI::Impl::ThemeFactory;
using UseCases::Gameplay::ScreenUI::Impl::ThemeGateway;
using UseCases::Gameplay::ScreenUI::Impl::ThemePictures;
using Themes = ThemeFactory::Themes;

void UIThemesUseCasePresenter::Awake()
{
    UpdateMarkers();
    themeAnalytics.emplace();
}

void UIThemesUseCasePresenter::OnEnable()
{
    ThemeGateway::CurrentThemeChanged() += ::Base::Bind<&UIThemesUseCasePresenter::HandleCurrentThemeChanged>(this);
    // The theme may have changed while the chooser was hidden.
    UpdateMarkers();
}

void UIThemesUseCasePresenter::Start()
{
    // While the player looks at the choice, the current theme's pictures get ready.
    ThemePictures::Load(ThemeFactory::GetCurrent());
}

void UIThemesUseCasePresenter::OnDisable()
{
    // Has to name the same method and object as the Bind in OnEnable, or the subscription stays in
    // place.
    ThemeGateway::CurrentThemeChanged() -= ::Base::Bind<&UIThemesUseCasePresenter::HandleCurrentThemeChanged>(this);
}

void UIThemesUseCasePresenter::HandleCardsButtonClicked() { Select(Themes::Cards); }
void UIThemesUseCasePresenter::HandleClassicButtonClicked() { Select(Themes::Classic); }
void UIThemesUseCasePresenter::HandleChristmasThemeSelection() { Select(Themes::Christmas); }
void UIThemesUseCasePresenter::HandleCharactersThemeSelection() { Select(Themes::Characters); }
void UIThemesUseCasePresenter::HandleEasterThemeSelection() { Select(Themes::Easter); }

void UIThemesUseCasePresenter::Select(Themes theme)
{
    // The calls below ask for the current theme instead of using the argument, so the choice has
    // to be stored first.
    ThemeGateway::SetCurrentTheme(theme);
    if (themeAnalytics)
        themeAnalytics->HandleThemeSelected(ThemeGateway::CurrentTheme());
    ThemePictures::Load(ThemeFactory::GetCurrent());
}

void UIThemesUseCasePresenter::UpdateMarkers()
{
    const auto current = static_cast<std::int32_t>(ThemeGateway::CurrentTheme());
    // A marker's index is compared with the theme's value: value 3 shows markers[3] and hides the
    // others. Slots the layout left unset are skipped.
    for (std::size_t i = 0; i < markers.size(); ++i) {
        if (markers[i] != nullptr)
            markers[i]->Object().SetActive(current == static_cast<std::int32_t>(i));
    }
}

void UIThemesUseCasePresenter::HandleCurrentThemeChanged(const void*, const ::Base::EventArgs&)
{
    UpdateMarkers();
}

} // namespace Korvanel::Games::Quillory
