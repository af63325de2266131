#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Korvanel::Games::Quillory::Tools::Layout {

enum class LayoutCommand { Help, Generate, FromMap, Deal, Map };

// One checked invocation of quillory-layout; only the fields its command takes are set.
struct LayoutOptions {
    LayoutCommand command = LayoutCommand::Help;
    std::int32_t seed = 0;
    std::int32_t tiles = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    // Absent: the deal draws from a fresh unpredictable seed.
    std::optional<std::uint64_t> dealSeed;
    // The height map's file; "-" is standard input.
    std::string mapFile;
    bool json = false;
};

} // namespace Korvanel::Games::Quillory::Tools::Layout
