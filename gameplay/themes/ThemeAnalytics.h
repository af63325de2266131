#pragma once

#include "gameplay/themes/ThemeFactory.h"

namespace Korvanel::Games::Quillory {

// Reports the theme a board was cleared with, for players who chose a theme at least once.
// Events go to the game's analytics, which QuilloryContext installs as the common layer's
// shared one.
class ThemeAnalytics {
public:
    static constexpr const char* WasThemeSelectedKey = "Quillory.ThemesUseCase.WasThemeSelected";

    // Reads whether a theme was ever chosen.
    ThemeAnalytics();

    [[nodiscard]] bool WasThemeSelected() const { return wasThemeSelected; }
    // Stores that a theme was chosen, unless it was already known when this object was
    // built; the flag read then is not updated.
    void HandleThemeSelected(UseCases::Gameplay::ScreenUI::Impl::ThemeFactory::Themes t);
    // "themeUsed" with the current theme's name as "id", when a theme was ever chosen.
    void LogUsedTheme();

private:
    bool wasThemeSelected;
};

} // namespace Korvanel::Games::Quillory
