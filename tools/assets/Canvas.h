#pragma once

#include "tools/assets/Mask.h"
#include "tools/assets/Paint.h"
#include "tools/assets/Path.h"

#include <filesystem>
#include <vector>

namespace Korvanel::Games::Quillory::Tools::Assets {

// An RGBA picture in premultiplied floats that shapes are painted onto, source over.
class Canvas {
public:
    Canvas(int width, int height);

    [[nodiscard]] int Width() const { return width; }
    [[nodiscard]] int Height() const { return height; }

    void Fill(const Path& path, const Paint& paint, float opacity = 1.0F);
    void Fill(const Mask& mask, const Paint& paint, float opacity = 1.0F);
    // Paints a mask placed at an offset (the mask may be smaller than the canvas).
    void FillAt(const Mask& mask, int dx, int dy, const Paint& paint, float opacity = 1.0F);
    // A soft shadow of a shape: its coverage blurred and moved.
    void Shadow(const Path& path, Point offset, int blur, Color color);
    // Another picture composited at an integer offset.
    void Draw(const Canvas& other, int dx, int dy);
    // A smaller (or larger) copy, area-averaged so downscaled detail stays smooth.
    [[nodiscard]] Canvas Resized(int newWidth, int newHeight) const;
    // Rotated copy about the centre, bilinear, same size.
    [[nodiscard]] Canvas Rotated(double radians) const;

    // Straight-alpha 8-bit RGBA, rows top to bottom.
    [[nodiscard]] std::vector<unsigned char> ToRgba8() const;
    // Writes a PNG; throws std::runtime_error naming the file on failure.
    void SavePng(const std::filesystem::path& file) const;

    struct Pixel {
        float r, g, b, a;
    };
    [[nodiscard]] Pixel At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

private:
    void Blend(int x, int y, Color c, float coverage);
    int width;
    int height;
    std::vector<Pixel> pixels;
};

} // namespace Korvanel::Games::Quillory::Tools::Assets
