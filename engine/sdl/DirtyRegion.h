#pragma once

#include <array>
#include <cstddef>

namespace Engine {

// A window pixel rectangle, y down, as SDL counts: the left/top edge and the size.
struct PixelBox {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;

    [[nodiscard]] bool IsEmpty() const { return w <= 0 || h <= 0; }
    [[nodiscard]] bool Intersects(const PixelBox& o) const
    {
        return !IsEmpty() && !o.IsEmpty() && x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h;
    }
    [[nodiscard]] PixelBox Union(const PixelBox& o) const;
    [[nodiscard]] PixelBox Intersection(const PixelBox& o) const;
    bool operator==(const PixelBox&) const = default;
};

// The parts of the window to draw again this frame: a few rectangles, merged where they
// overlap, and one bounding rectangle when there would be too many. Fixed storage.
class DirtyRegion {
public:
    static constexpr std::size_t MaxBoxes = 8;

    void Clear() { count = 0; }
    // Adds `box`, clipped to `screen`.
    void Add(PixelBox box, const PixelBox& screen);
    [[nodiscard]] std::size_t Count() const { return count; }
    [[nodiscard]] const PixelBox& At(std::size_t index) const { return boxes[index]; }
    [[nodiscard]] bool Intersects(const PixelBox& box) const;
    // The pixels covered, counting overlaps once at most per box.
    [[nodiscard]] long long Area() const;

private:
    std::array<PixelBox, MaxBoxes> boxes {};
    std::size_t count = 0;
};

} // namespace Engine
