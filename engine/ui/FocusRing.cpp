/*
 * Builds a rectangular outline from four image children and keeps their placement and tint in step
 * with the settings. The bars are made on waking; a setter called earlier just stores its value,
 * which Awake then applies. On destruction the ring reports to its navigator, if one is still
 * linked.
 */
#include "engine/ui/FocusRing.h"

#include "engine/core/GameObject.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/Image.h"

namespace Engine {

namespace {

// In the order of the indices by which Lay places the bars.
constexpr const char* BarNames[4] = { "Top", "Bottom", "Left", "Right" };

} // namespace

void FocusRing::SetThickness(float value)
{
    thickness = value;
    Lay();
}

void FocusRing::SetColor(Color value)
{
    color = value;
    for (Image* bar : bars) {
        if (bar != nullptr)
            bar->SetColor(color);
    }
}

void FocusRing::Awake()
{
    for (std::size_t i = 0; i < bars.size(); ++i) {
        GameObject& bar = Object().AddChild(BarNames[i]);
        bars[i] = &bar.AddComponent<Image>();
        // Otherwise a press on a bar, outside the control, could climb to the control's button.
        bars[i]->SetRaycastTarget(false);
        bars[i]->SetColor(color);
    }
    Lay();
}

void FocusRing::Lay()
{
    // Before Awake there are no bars to place.
    if (bars[0] == nullptr)
        return;
    const float t = thickness;
    // Top and bottom run across the corners; left and right fill between them.
    RectTransform& top = bars[0]->Transform();
    // With t = 4 on a rectangle 100 wide, the top bar is 108 wide and 4 high.
    top.SetAnchors({ 0.0F, 1.0F }, { 1.0F, 1.0F });
    top.SetOffsetMin({ -t, 0.0F });
    top.SetOffsetMax({ t, t });
    RectTransform& bottom = bars[1]->Transform();
    bottom.SetAnchors({ 0.0F, 0.0F }, { 1.0F, 0.0F });
    bottom.SetOffsetMin({ -t, -t });
    bottom.SetOffsetMax({ t, 0.0F });
    RectTransform& left = bars[2]->Transform();
    left.SetAnchors({ 0.0F, 0.0F }, { 0.0F, 1.0F });
    left.SetOffsetMin({ -t, 0.0F });
    left.SetOffsetMax({ 0.0F, 0.0F });
    RectTransform& right = bars[3]->Transform();
    right.SetAnchors({ 1.0F, 0.0F }, { 1.0F, 1.0F });
    right.SetOffsetMin({ 0.0F, 0.0F });
    right.SetOffsetMax({ t, 0.0F });
}

void FocusRing::OnDestroy()
{
    if (navigator != nullptr)
        navigator->HandleRingDestroyed(*this);
}

} // namespace Engine
