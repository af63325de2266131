#pragma once

#include "base/EventArgs.h"
#include "engine/core/Component.h"
#include "gameplay/themes/ThemeAnalytics.h"
#include "gameplay/themes/ThemeFactory.h"

#include <array>
#include <optional>

namespace Engine {
class Image;
}

namespace Korvanel::Games::Quillory {

// The theme chooser: five buttons, one per theme, and five markers, of which exactly the
// current theme's shows. The markers follow the current theme as it changes (the gateway
// announces each change; nothing is polled per frame). A choice is stored at once and its
// pictures start loading for the next board; the board on the screen keeps its own.
class UIThemesUseCasePresenter : public Engine::Component {
public:
    // Bound to the five buttons in the screen layout.
    void HandleCardsButtonClicked();
    void HandleClassicButtonClicked();
    void HandleChristmasThemeSelection();
    void HandleCharactersThemeSelection();
    void HandleEasterThemeSelection();

    // The markers, set in the screen layout; each is shown or hidden with its object.
    void SetCardsThemeSelection(Engine::Image* value) { markers[0] = value; }
    void SetClassicThemeSelection(Engine::Image* value) { markers[1] = value; }
    void SetChristmasThemeSelection(Engine::Image* value) { markers[2] = value; }
    void SetCharactersThemeSelection(Engine::Image* value) { markers[3] = value; }
    void SetEasterThemeSelection(Engine::Image* value) { markers[4] = value; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void Select(UseCases::Gameplay::ScreenUI::Impl::ThemeFactory::Themes theme);
    void UpdateMarkers();
    void HandleCurrentThemeChanged(const void* sender, const ::Base::EventArgs& e);

    // In the order of the themes' values.
    std::array<Engine::Image*, 5> markers {};
    std::optional<ThemeAnalytics> themeAnalytics;
};

} // namespace Korvanel::Games::Quillory
