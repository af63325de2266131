#pragma once

#include "base/Event.h"
#include "base/EventArgs.h"
#include "engine/core/Component.h"
#include "engine/core/IInputHandler.h"
#include "engine/math/Vector2.h"

#include <cstdint>

namespace Engine {

class Button;

// The root UI surface. Sits directly under the scene root and covers the screen; its size
// in UI units follows the window's pixels through a scaler: the scale factor is
// (pixels / reference) on the width, the height, or a geometric blend of both
// (MatchWidthOrHeight 0 = width, 1 = height). It also turns presses into clicks: a press
// and a release (mouse button 0 or the first touch) that hit the same button click it.
//
// A new screen size is taken in the input phase of the next frame, once, and SizeChanged is
// raised then, before any every-frame hook: what lays itself out by hand for the surface
// lays out again there, so the whole frame sees the new layout.
class Canvas : public Component, public IInputHandler {
public:
    [[nodiscard]] Vector2 ReferenceResolution() const { return referenceResolution; }
    void SetReferenceResolution(Vector2 value);
    [[nodiscard]] float MatchWidthOrHeight() const { return match; }
    void SetMatchWidthOrHeight(float value);

    // UI units per pixel is 1 / ScaleFactor().
    [[nodiscard]] float ScaleFactor() const { return scaleFactor; }
    // The surface in UI units.
    [[nodiscard]] Vector2 Size() const;
    [[nodiscard]] Vector2 ScreenToCanvas(Vector2 pixels) const { return pixels / scaleFactor; }
    [[nodiscard]] Vector2 CanvasToScreen(Vector2 units) const { return units * scaleFactor; }

    // The button a press at these window pixels would reach, as the click path sees it.
    [[nodiscard]] Button* ButtonAt(Vector2 pixels);
    // The object whose button took the last click, and on which frame.
    [[nodiscard]] std::uint64_t LastClickedObjectId() const { return lastClickedId; }
    [[nodiscard]] std::int64_t LastClickFrame() const { return lastClickFrame; }

    // Follows the screen size; called in the input phase, and by anyone who needs it now.
    void Refresh();
    // Raised when Size() changed, with this surface as the sender.
    ::Base::Event<::Base::EventArgs>& SizeChanged() { return sizeChanged; }

    void HandleInput(const InputState& input) override;

protected:
    void Awake() override { Refresh(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    void Press(Vector2 pixels);
    void Release(Vector2 pixels);

    Vector2 referenceResolution { 1080.0F, 1920.0F };
    float match = 0.0F;
    float scaleFactor = 1.0F;
    Vector2 appliedScreen;
    std::uint64_t pressedId = 0;
    std::uint64_t lastClickedId = 0;
    std::int64_t lastClickFrame = 0;
    ::Base::Event<::Base::EventArgs> sizeChanged;
};

} // namespace Engine
