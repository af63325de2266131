#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

namespace Korvanel::Games::Quillory::Layouts {

// Places the in-game menu's panel for the surface it is on, and again at once when that
// changes: above the menu's button where the surface is tall enough to hold it there, else
// beside the button (a wide, short window), its foot level with the button's. It moves
// the panel only, so the panel's own opening motion (its scale) is left alone. Other frames
// cost one comparison.
class MenuPanelPlacer : public Engine::Component {
public:
    // The panel's lower left corner above the button and beside it, from the surface's lower
    // left corner.
    struct Places {
        Engine::Vector2 above;
        Engine::Vector2 beside;
    };

    MenuPanelPlacer(Engine::GameObject& panel, Places places);

protected:
    void OnEnable() override { Place(); }
    void Animate(float deltaTime) override;

private:
    void Place();

    Engine::GameObject* panel;
    Places places;
    float placedFor = -1.0F;
};

} // namespace Korvanel::Games::Quillory::Layouts
