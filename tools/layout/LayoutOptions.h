#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Korvanel::Games::Quillory::Tools::Layout {

enum class LayoutCommand { Help, Generate, FromMap, Deal, Map, Solve, Rate };

// One checked invocation of quillory-layout; only the fields its command takes are set.
struct LayoutOptions {
    LayoutCommand command = LayoutCommand::Help;
    std::int32_t seed = 0;
    std::int32_t tiles = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    // Absent: the deal draws from a fresh unpredictable seed.
    std::optional<std::uint64_t> dealSeed;
    // The height map's file for from-map, the deal's for solve (empty: solve deals from
    // the level options); "-" is standard input.
    std::string file;
    // Positions the solver may search for one answer.
    std::uint64_t nodes = 0;
    // Random plays rate makes.
    std::int32_t trials = 0;
    bool json = false;
};

} // namespace Korvanel::Games::Quillory::Tools::Layout
