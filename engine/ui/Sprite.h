#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Engine {

// A picture: its resource name, its native size in pixels and, when loaded, its pixels
// (RGBA, 8 bits per channel, rows from the top). Shared by every image that shows it.
class Sprite {
public:
    Sprite(std::string spriteName, int pixelWidth, int pixelHeight, std::vector<std::uint8_t> rgbaPixels = {})
        : name(std::move(spriteName))
        , width(pixelWidth)
        , height(pixelHeight)
        , pixels(std::move(rgbaPixels))
    {
    }

    [[nodiscard]] const std::string& Name() const { return name; }
    [[nodiscard]] int Width() const { return width; }
    [[nodiscard]] int Height() const { return height; }
    // Empty when only the size is known.
    [[nodiscard]] const std::vector<std::uint8_t>& Pixels() const { return pixels; }

private:
    std::string name;
    int width;
    int height;
    std::vector<std::uint8_t> pixels;
};

using SpritePtr = std::shared_ptr<const Sprite>;

} // namespace Engine
