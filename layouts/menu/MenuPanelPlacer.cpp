/*
 * Picks one of two fixed positions for the panel by the height of the object this sits on, and
 * chooses again whenever that height changes.
 */
#include "layouts/menu/MenuPanelPlacer.h"

#include "engine/core/GameObject.h"

namespace Korvanel::Games::Quillory::Layouts {

MenuPanelPlacer::MenuPanelPlacer(Engine::GameObject& panelObject, Places value)
    : panel(&panelObject)
    , places(value)
{
    TakePartInAnimationPhase();
}

void MenuPanelPlacer::Animate(float)
{
    if (Object().Transform().Size().y != placedFor)
        Place();
}

void MenuPanelPlacer::Place()
{
    placedFor = Object().Transform().Size().y;
    Engine::RectTransform& t = panel->Transform();
    // With above.y at 100, a 594-unit panel and beside.y at 24, a surface 718 high still takes it
    // above.
    const float top = places.above.y + t.SizeDelta().y;
    // The panel keeps the margin below it clear above it too.
    t.SetAnchoredPosition(top + places.beside.y <= placedFor ? places.above : places.beside);
}

} // namespace Korvanel::Games::Quillory::Layouts
