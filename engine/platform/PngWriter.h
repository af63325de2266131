#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace Engine {

// Writes 8-bit RGB pixels to a PNG file (the screenshots). The game reads PNG through libpng
// already, so writing through it too keeps a general image library out of the program.
class PngWriter {
public:
    // Writes `width` by `height` pixels, rows top to bottom and `stride` bytes apart, three
    // bytes (red, green, blue) a pixel. Returns why it failed, or an empty text once the
    // whole file is written; a file left half written is removed.
    static std::string WriteRgb(const std::filesystem::path& file, int width, int height, int stride,
                                std::span<const std::uint8_t> pixels);
};

} // namespace Engine
