#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

// A decoded picture: 8-bit RGBA pixels (straight alpha), rows from the top, four bytes per
// pixel with no padding.
//
// A picture never changes, but where its pixels live may: a renderer that has made the
// picture's texture may release the copy in memory, so that each picture is held once, and
// must put it back (read from the texture) before the texture goes. A picture read from a
// file can decode its pixels again, so a renderer that draws only scaled copies of it may
// release them without keeping a texture of the picture at all. A picture nobody uploads,
// as in headless runs, keeps its pixels.
class Picture {
public:
    // Decodes the pixels again from where they came from (empty if it cannot).
    using Source = std::function<std::vector<std::uint8_t>()>;

    Picture(std::string name, int width, int height, std::vector<std::uint8_t> pixels, Source source = {});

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

    // For the renderer that holds the picture's texture, or for any if the picture can
    // decode its pixels again: frees the copy in memory.
    void ReleasePixels() const;
    [[nodiscard]] bool CanDecodeAgain() const { return static_cast<bool>(source); }
    // The pixels: those in memory, else decoded again (empty if released and it cannot, or
    // its file cannot be read any more). What it decodes is not kept.
    [[nodiscard]] std::vector<std::uint8_t> DecodedPixels() const;
    // For the renderer that releases the pixels to its texture and may use them up on the
    // way: hands them over, released from the picture.
    [[nodiscard]] std::vector<std::uint8_t> TakePixels() const;
    // Puts the pixels back (width x height x 4 bytes, else InvalidOperationException).
    void RestorePixels(std::vector<std::uint8_t> value) const;

private:
    std::string name;
    int width;
    int height;
    // Where the pixels are kept is not part of what the picture is.
    mutable std::vector<std::uint8_t> pixels;
    Source source;
};

// Pictures are shared by everything that shows them.
using PicturePtr = std::shared_ptr<const Picture>;

} // namespace Engine
