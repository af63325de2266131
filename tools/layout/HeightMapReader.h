#pragma once

#include "model/PerlinNoise.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace Korvanel::Games::Quillory::Tools::Layout {

// Reads the one document shape the tool accepts, {"map": [[...], ...]}, strictly: a JSON
// object whose only key is "map", holding a non-empty array of equally long, non-empty
// arrays of numbers, read as single precision. Anything else is a UsageError naming the
// line and column.
class HeightMapReader {
public:
    // Far beyond any board; keeps a stray huge file from exhausting memory.
    static constexpr std::size_t MaxInputBytes = std::size_t { 64 } << 20U;
    static constexpr std::size_t MaxSide = 1024;

    // `source` names the input in messages.
    [[nodiscard]] static Model::HeightMap Parse(std::string_view text, const std::string& source);
    // Reads the file, or standard input for "-", and parses it.
    [[nodiscard]] static Model::HeightMap Read(const std::string& path);
};

} // namespace Korvanel::Games::Quillory::Tools::Layout
