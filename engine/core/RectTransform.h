#pragma once

#include "engine/core/Affine2D.h"
#include "engine/core/Rect.h"
#include "engine/math/Vector2.h"

#include <array>

namespace Engine {

class GameObject;

// The placement of an object inside its parent's rectangle, as screen layouts describe it:
// anchors (fractions of the parent's rectangle), a pivot (a fraction of the object's own
// rectangle), the pivot's offset from the anchors, the size beyond the anchors' span, a
// scale and a rotation about the screen's normal. With both anchors equal the object has a
// fixed size (`SizeDelta`); with them apart it stretches, and the offsets say how far its
// edges stand from the anchors. Every object has one; UI space has y up.
class RectTransform {
public:
    explicit RectTransform(GameObject& owner)
        : owner(&owner)
    {
    }
    RectTransform(const RectTransform&) = delete;
    RectTransform& operator=(const RectTransform&) = delete;

    [[nodiscard]] Vector2 AnchorMin() const { return anchorMin; }
    void SetAnchorMin(Vector2 v) { anchorMin = v; }
    [[nodiscard]] Vector2 AnchorMax() const { return anchorMax; }
    void SetAnchorMax(Vector2 v) { anchorMax = v; }
    void SetAnchors(Vector2 min, Vector2 max)
    {
        anchorMin = min;
        anchorMax = max;
    }
    [[nodiscard]] Vector2 Pivot() const { return pivot; }
    void SetPivot(Vector2 v) { pivot = v; }
    [[nodiscard]] Vector2 AnchoredPosition() const { return anchoredPosition; }
    void SetAnchoredPosition(Vector2 v) { anchoredPosition = v; }
    [[nodiscard]] Vector2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vector2 v) { sizeDelta = v; }
    [[nodiscard]] Vector2 LocalScale() const { return localScale; }
    void SetLocalScale(Vector2 v) { localScale = v; }
    // Degrees, counter-clockwise, about the pivot.
    [[nodiscard]] float Rotation() const { return rotation; }
    void SetRotation(float degrees) { rotation = degrees; }
    // Takes the other's place: anchors, pivot, size, position, rotation and scale, so that
    // under a parent of the same rectangle it covers the same ground.
    void CopyPlacement(const RectTransform& other)
    {
        anchorMin = other.anchorMin;
        anchorMax = other.anchorMax;
        pivot = other.pivot;
        sizeDelta = other.sizeDelta;
        anchoredPosition = other.anchoredPosition;
        rotation = other.rotation;
        localScale = other.localScale;
    }

    // The lower-left and upper-right edges relative to their anchors.
    [[nodiscard]] Vector2 OffsetMin() const { return anchoredPosition - Vector2::Scale(sizeDelta, pivot); }
    [[nodiscard]] Vector2 OffsetMax() const
    {
        return anchoredPosition + Vector2::Scale(sizeDelta, Vector2::One() - pivot);
    }
    void SetOffsetMin(Vector2 v);
    void SetOffsetMax(Vector2 v);
    // Anchors at the parent's corners and no offsets: the object covers its parent.
    void Stretch();

    // The object's rectangle in its own space (the pivot at the origin, before scale and
    // rotation).
    [[nodiscard]] Engine::Rect LocalRect() const { return LocalRectIn(ParentSize()); }
    [[nodiscard]] Vector2 Size() const { return LocalRect().Size(); }
    // Sets the size keeping the anchors; for a fixed-size object this is SizeDelta.
    void SetSize(Vector2 size);
    // The pivot's position in the parent's space (relative to the parent's pivot).
    [[nodiscard]] Vector2 LocalPosition() const;
    void SetLocalPosition(Vector2 p);

    // From this object's space to the scene root's (UI units, origin at the lower left of
    // the root UI surface).
    [[nodiscard]] Affine2D LocalToWorld() const;
    // The four corners in the root's space: lower left, upper left, upper right, lower right.
    [[nodiscard]] std::array<Vector2, 4> WorldCorners() const;
    // The axis-aligned bounds of the world corners.
    [[nodiscard]] Engine::Rect WorldRect() const;

    // The same, given the parent's rectangle, for walks that carry it down the tree.
    [[nodiscard]] Engine::Rect LocalRectIn(Vector2 parentSize) const;
    [[nodiscard]] Vector2 LocalPositionIn(const Engine::Rect& parentRect) const;
    [[nodiscard]] Affine2D LocalMatrixIn(const Engine::Rect& parentRect) const;

private:
    [[nodiscard]] Vector2 ParentSize() const;
    [[nodiscard]] Engine::Rect ParentRect() const;

    GameObject* owner;
    Vector2 anchorMin = Vector2::Half();
    Vector2 anchorMax = Vector2::Half();
    Vector2 pivot = Vector2::Half();
    Vector2 anchoredPosition;
    Vector2 sizeDelta { 100.0F, 100.0F };
    Vector2 localScale = Vector2::One();
    float rotation = 0.0F;
};

} // namespace Engine
