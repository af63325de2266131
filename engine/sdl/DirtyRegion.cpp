/*
 * Keeps a few non-empty boxes, clipped to the screen and pairwise disjoint: Add folds every stored
 * box that the new one meets into it, so Area can sum sizes without counting a pixel twice.
 */
#include "engine/sdl/DirtyRegion.h"

#include <algorithm>

namespace Engine {

PixelBox PixelBox::Union(const PixelBox& o) const
{
    // An empty box still has a position, which would stretch the result towards it.
    if (IsEmpty())
        return o;
    if (o.IsEmpty())
        return *this;
    const int left = std::min(x, o.x);
    const int top = std::min(y, o.y);
    const int right = std::max(x + w, o.x + o.w);
    const int bottom = std::max(y + h, o.y + o.h);
    return { left, top, right - left, bottom - top };
}

PixelBox PixelBox::Intersection(const PixelBox& o) const
{
    const int left = std::max(x, o.x);
    const int top = std::max(y, o.y);
    const int right = std::min(x + w, o.x + o.w);
    const int bottom = std::min(y + h, o.y + o.h);
    // Boxes that only touch share no pixel: x 0, w 10 and x 10, w 5 give left = right = 10, so the
    // result is empty.
    if (right <= left || bottom <= top)
        return {};
    return { left, top, right - left, bottom - top };
}

void DirtyRegion::Add(PixelBox box, const PixelBox& screen)
{
    box = box.Intersection(screen);
    if (box.IsEmpty())
        return;
    // Merging can make a box overlap others it did not before: repeat until it stands alone.
    bool merged = true;
    while (merged) {
        merged = false;
        for (std::size_t i = 0; i < count; ++i) {
            if (boxes[i].Intersects(box)) {
                box = box.Union(boxes[i]);
                // The last box fills the gap, so count falls with every merge and the loop must
                // end.
                boxes[i] = boxes[--count];
                merged = true;
                break;
            }
        }
    }
    // A ninth separate box collapses them all into one.
    if (count == MaxBoxes) {
        for (std::size_t i = 0; i < count; ++i)
            box = box.Union(boxes[i]);
        count = 0;
    }
    boxes[count++] = box;
}

bool DirtyRegion::Intersects(const PixelBox& box) const
{
    for (std::size_t i = 0; i < count; ++i) {
        if (boxes[i].Intersects(box))
            return true;
    }
    return false;
}

long long DirtyRegion::Area() const
{
    long long area = 0;
    for (std::size_t i = 0; i < count; ++i)
        area += static_cast<long long>(boxes[i].w) * boxes[i].h;
    return area;
}

} // namespace Engine
