/*
 * Turns anchors, pivot, offset and size into rectangles and matrices. Nothing is cached: each
 * query climbs the parents again, so a changed parent shows at once. The "In" methods hold the
 * arithmetic and take the parent's rectangle as an argument; the others fetch it first.
 */
#include "engine/core/RectTransform.h"

#include "engine/core/GameObject.h"

#include <algorithm>

namespace Engine {

void RectTransform::SetOffsetMin(Vector2 v)
{
    // With the pivot at 0.5, raising the left offset by 10 takes 10 from the width and moves the
    // pivot 5 right, so the right edge stays put.
    const Vector2 offset = v - OffsetMin();
    sizeDelta -= offset;
    anchoredPosition += Vector2::Scale(offset, Vector2::One() - pivot);
}

void RectTransform::SetOffsetMax(Vector2 v)
{
    const Vector2 offset = v - OffsetMax();
    sizeDelta += offset;
    anchoredPosition += Vector2::Scale(offset, pivot);
}

void RectTransform::Stretch()
{
    anchorMin = Vector2::Zero();
    anchorMax = Vector2::One();
    anchoredPosition = Vector2::Zero();
    sizeDelta = Vector2::Zero();
}

void RectTransform::SetSize(Vector2 size)
{
    // Takes off what the anchors' span already gives: in a parent 200 wide with anchors at 0.25
    // and 0.75, a width of 150 stores 50.
    sizeDelta = size - Vector2::Scale(ParentSize(), anchorMax - anchorMin);
}

Vector2 RectTransform::LocalPosition() const
{
    return LocalPositionIn(ParentRect());
}

void RectTransform::SetLocalPosition(Vector2 p)
{
    // Adding the difference cancels the anchors' share, which depends on the parent.
    anchoredPosition += p - LocalPosition();
}

Affine2D RectTransform::LocalToWorld() const
{
    const GameObject* parent = owner->Parent();
    if (parent == nullptr)
        return LocalMatrixIn(Engine::Rect {});
    // The parent's matrix stands on the left, so the object's own placement applies first.
    return parent->Transform().LocalToWorld() * LocalMatrixIn(parent->Transform().LocalRect());
}

std::array<Vector2, 4> RectTransform::WorldCorners() const
{
    const Affine2D m = LocalToWorld();
    const Engine::Rect r = LocalRect();
    return { m.Apply({ r.x, r.y }), m.Apply({ r.x, r.y + r.height }), m.Apply({ r.x + r.width, r.y + r.height }),
        m.Apply({ r.x + r.width, r.y }) };
}

Engine::Rect RectTransform::WorldRect() const
{
    const auto corners = WorldCorners();
    // Starting from a corner, not from zero, keeps the origin out of the bounds.
    Vector2 lo = corners[0];
    Vector2 hi = corners[0];
    for (const Vector2& p : corners) {
        lo = { std::min(lo.x, p.x), std::min(lo.y, p.y) };
        hi = { std::max(hi.x, p.x), std::max(hi.y, p.y) };
    }
    return { lo.x, lo.y, hi.x - lo.x, hi.y - lo.y };
}

Engine::Rect RectTransform::LocalRectIn(Vector2 parentSize) const
{
    const Vector2 size = Vector2::Scale(parentSize, anchorMax - anchorMin) + sizeDelta;
    const Vector2 min = -Vector2::Scale(pivot, size);
    return { min.x, min.y, size.x, size.y };
}

Vector2 RectTransform::LocalPositionIn(const Engine::Rect& parentRect) const
{
    // The pivot picks the reference point between the anchors: with anchors 0 and 1 and pivot
    // 0.25, it lies a quarter of the way across the parent.
    const Vector2 anchor = anchorMin + Vector2::Scale(anchorMax - anchorMin, pivot);
    return parentRect.Min() + Vector2::Scale(parentRect.Size(), anchor) + anchoredPosition;
}

Affine2D RectTransform::LocalMatrixIn(const Engine::Rect& parentRect) const
{
    return Affine2D::TranslateRotateScale(LocalPositionIn(parentRect), rotation, localScale);
}

Vector2 RectTransform::ParentSize() const
{
    const GameObject* parent = owner->Parent();
    return parent == nullptr ? Vector2::Zero() : parent->Transform().Size();
}

Engine::Rect RectTransform::ParentRect() const
{
    const GameObject* parent = owner->Parent();
    return parent == nullptr ? Engine::Rect {} : parent->Transform().LocalRect();
}

} // namespace Engine
