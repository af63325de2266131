/*
 * Fits the root surface to the window and turns pointer input into button clicks. HandleInput
 * refreshes the scale first, so that the hit tests after it convert pixels with the current
 * factor, then takes presses before releases. A press keeps only the instance id of the button
 * under it; a release hit-tests afresh and clicks when the two ids agree.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/InputState.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/HitTester.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void Canvas::SetReferenceResolution(Vector2 value)
{
    referenceResolution = value;
    // Clears the size last applied, because Refresh returns early while the screen still equals
    // it.
    appliedScreen = {};
    Refresh();
}

void Canvas::SetMatchWidthOrHeight(float value)
{
    match = std::clamp(value, 0.0F, 1.0F);
    appliedScreen = {};
    Refresh();
}

Vector2 Canvas::Size() const
{
    return Transform().SizeDelta();
}

void Canvas::Refresh()
{
    const Vector2 screen = GetWorld().ScreenSize();
    if (screen == appliedScreen)
        return;
    appliedScreen = screen;
    if (screen.x > 0.0F && screen.y > 0.0F && referenceResolution.x > 0.0F && referenceResolution.y > 0.0F) {
        const float logWidth = std::log2(screen.x / referenceResolution.x);
        const float logHeight = std::log2(screen.y / referenceResolution.y);
        // The blend is done on logarithms: a 2160 by 1920 screen against 1080 by 1920 gives 1 and
        // 0, so a match of 0.5 yields 2^0.5, about 1.41.
        scaleFactor = std::exp2(logWidth + (logHeight - logWidth) * match);
    } else {
        scaleFactor = 1.0F;
    }
    const Vector2 size = screen / scaleFactor;
    RectTransform& t = Transform();
    const bool changed = t.SizeDelta() != size;
    // A centred pivot placed at half the size puts the lower left corner at the origin, so surface
    // points run from zero to Size().
    t.SetAnchors(Vector2::Zero(), Vector2::Zero());
    t.SetPivot(Vector2::Half());
    t.SetSizeDelta(size);
    t.SetAnchoredPosition(size * 0.5F);
    t.SetLocalScale(Vector2::One());
    t.SetRotation(0.0F);
    // Raised last, so that handlers find the new rectangle and scale in place.
    if (changed)
        sizeChanged.Raise(this, ::Base::EventArgs::Empty);
}

Button* Canvas::ButtonAt(Vector2 pixels)
{
    Graphic* hit = HitTester::Raycast(Object(), ScreenToCanvas(pixels));
    return hit == nullptr ? nullptr : HitTester::ButtonFor(*hit);
}

void Canvas::OnEnable()
{
    GetWorld().AddInputHandler(*this);
}

void Canvas::OnDisable()
{
    GetWorld().RemoveInputHandler(*this);
    // A press begun before disabling must not complete as a click afterwards.
    pressedId = 0;
}

void Canvas::HandleInput(const InputState& input)
{
    Refresh();
    if (input.GetMouseButtonDown(0))
        Press(input.PointerPosition());
    if (input.TouchCount() > 0 && input.GetTouch(0).phase == TouchPhase::Began)
        Press(input.GetTouch(0).position);
    if (input.GetMouseButtonUp(0))
        Release(input.PointerPosition());
    if (input.TouchCount() > 0 && input.GetTouch(0).phase == TouchPhase::Ended)
        Release(input.GetTouch(0).position);
}

void Canvas::Press(Vector2 pixels)
{
    Button* button = ButtonAt(pixels);
    pressedId = button == nullptr ? 0 : button->Object().InstanceId();
}

void Canvas::Release(Vector2 pixels)
{
    Button* button = ButtonAt(pixels);
    const std::uint64_t pressed = pressedId;
    pressedId = 0;
    if (button == nullptr || pressed == 0 || button->Object().InstanceId() != pressed)
        return;
    lastClickedId = pressed;
    lastClickFrame = GetWorld().Timing().FrameCount();
    // NOTE: a handler may destroy the button or this surface; nothing is touched after it.
    button->Click();
}

} // namespace Engine
