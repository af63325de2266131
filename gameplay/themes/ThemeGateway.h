#pragma once

#include "base/Event.h"
#include "gameplay/themes/ThemeFactory.h"

namespace Quillory::Testing {
class StaticReset;
}

namespace Korvanel::Games::Quillory::UseCases::Gameplay::ScreenUI::Impl {

// The theme in force, for the whole process. The first read takes the stored choice
// ("CurrentTheme", an integer, kept as it is even outside the five values) or, when the
// player never chose, the seasonal default, and holds it until the process ends: the
// default is decided once per run and never stored by reading.
class ThemeGateway {
public:
    static constexpr const char* CurrentThemeKey = "CurrentTheme";

    [[nodiscard]] static ThemeFactory::Themes CurrentTheme();
    // Holds the value, then stores it.
    static void SetCurrentTheme(ThemeFactory::Themes value);
    // By the month of the local date: Easter in March and April, Christmas in December,
    // Cards otherwise.
    [[nodiscard]] static ThemeFactory::Themes GetDefaultTheme();

    // Raised (with no sender) when a write changed the current theme, so that what shows
    // it follows without asking every frame.
    [[nodiscard]] static ::Base::Event<>& CurrentThemeChanged();

private:
    friend class ::Quillory::Testing::StaticReset;
    static void OnCurrentThemeChanged();
    // Forgets the held value, as a new process would.
    static void Reset();
};

} // namespace Korvanel::Games::Quillory::UseCases::Gameplay::ScreenUI::Impl
