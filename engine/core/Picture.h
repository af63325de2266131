#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

// A decoded picture: 8-bit RGBA pixels (straight alpha), rows from the top, four bytes per
// pixel with no padding.
//
// A picture never changes, but where its pixels live may: a renderer that has made the
// picture's texture may release the copy in memory, so that each picture is held once, and
// must put it back (read from the texture) before the texture goes. A picture nobody
// uploads, as in headless runs, keeps its pixels.
class Picture {
public:
    Picture(std::string name, int width, int height, std::vector<std::uint8_t> pixels);

    [[nodiscard]] const std::string& Name() const { return name; }
    [[nodiscard]] int Width() const { return width; }
    [[nodiscard]] int Height() const { return height; }
    // Empty while released.
    [[nodiscard]] const std::vector<std::uint8_t>& Pixels() const { return pixels; }
    [[nodiscard]] bool HasPixels() const { return !pixels.empty(); }

    struct Rgba {
        std::uint8_t r, g, b, a;
        bool operator==(const Rgba&) const = default;
    };
    // The pixel at column `x`, row `y` from the top; both must lie inside the picture, and
    // its pixels must be in memory (InvalidOperationException otherwise).
    [[nodiscard]] Rgba PixelAt(int x, int y) const;

    // For the renderer that holds the picture's texture: frees the copy in memory.
    void ReleasePixels() const;
    // Puts the pixels back (width x height x 4 bytes, else InvalidOperationException).
    void RestorePixels(std::vector<std::uint8_t> value) const;

private:
    std::string name;
    int width;
    int height;
    // Where the pixels are kept is not part of what the picture is.
    mutable std::vector<std::uint8_t> pixels;
};

// Pictures are shared by everything that shows them.
using PicturePtr = std::shared_ptr<const Picture>;

} // namespace Engine
