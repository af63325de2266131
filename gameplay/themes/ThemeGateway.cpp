/*
 * Keeps one theme number in memory in front of the stored one. Reading fills it on demand, while
 * writing replaces it, stores it and raises the event last, so handlers already read the new
 * theme.
 */
#include "gameplay/themes/ThemeGateway.h"

#include "common/utils/PreferencesHelper.h"
#include "engine/platform/Clock.h"

#include <optional>

namespace Korvanel::Games::Quillory::UseCases::Gameplay::ScreenUI::Impl {

using Common::Utils::PreferencesHelper;
using Themes = ThemeFactory::Themes;

namespace {

std::optional<Themes> held;

} // namespace

Themes ThemeGateway::CurrentTheme()
{
    if (!held) {
        // The number is not checked here: a stored 9 stays 9, and ThemeFactory::Get later turns it
        // into Cards.
        held = PreferencesHelper::HasKey(CurrentThemeKey) ? static_cast<Themes>(PreferencesHelper::GetInt(CurrentThemeKey))
                                                          : GetDefaultTheme();
    }
    return *held;
}

void ThemeGateway::SetCurrentTheme(Themes value)
{
    // Must be compared before the assignment. While nothing is held, every value counts as a
    // change, even one equal to the stored choice.
    const bool changed = held != value;
    held = value;
    PreferencesHelper::SetInt(CurrentThemeKey, static_cast<std::int32_t>(value));
    if (changed)
        OnCurrentThemeChanged();
}

Themes ThemeGateway::GetDefaultTheme()
{
    switch (Engine::Clock::Now().Month()) {
    case 3:
    case 4:
        return Themes::Easter;
    case 12:
        return Themes::Christmas;
    default:
        return Themes::Cards;
    }
}

::Base::Event<>& ThemeGateway::CurrentThemeChanged()
{
    static ::Base::Event<> changed;
    return changed;
}

void ThemeGateway::OnCurrentThemeChanged()
{
    CurrentThemeChanged().Raise(nullptr, ::Base::EventArgs::Empty);
}

void ThemeGateway::Reset()
{
    held.reset();
}

} // namespace Korvanel::Games::Quillory::UseCases::Gameplay::ScreenUI::Impl
