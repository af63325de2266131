#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

// A decoded picture at its native size: 8-bit RGBA pixels (straight alpha), rows from the
// top, four bytes per pixel with no padding.
class Picture {
public:
    Picture(std::string name, int width, int height, std::vector<std::uint8_t> pixels);

    [[nodiscard]] const std::string& Name() const { return name; }
    [[nodiscard]] int Width() const { return width; }
    [[nodiscard]] int Height() const { return height; }
    [[nodiscard]] const std::vector<std::uint8_t>& Pixels() const { return pixels; }

    struct Rgba {
        std::uint8_t r, g, b, a;
        bool operator==(const Rgba&) const = default;
    };
    // The pixel at column `x`, row `y` from the top; both must lie inside the picture.
    [[nodiscard]] Rgba PixelAt(int x, int y) const;

private:
    std::string name;
    int width;
    int height;
    std::vector<std::uint8_t> pixels;
};

// Pictures are shared by everything that shows them.
using PicturePtr = std::shared_ptr<const Picture>;

} // namespace Engine
