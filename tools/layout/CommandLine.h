#pragma once

#include "tools/layout/LayoutOptions.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Korvanel::Games::Quillory::Tools::Layout {

// quillory-layout's arguments: which command, with which checked values.
class CommandLine {
public:
    // The largest board side, in tiles, the tool accepts: far beyond any level, small
    // enough that a map always fits in memory.
    static constexpr std::int32_t MaxBoardSide = 256;
    // A deal gives each of the 42 faces to at most four tiles.
    static constexpr std::int32_t MaxDealtTiles = 168;
    // Positions the solver searches for one answer unless --nodes says otherwise: a
    // second or two at most, far more than nearly every board needs.
    static constexpr std::uint64_t DefaultNodes = 1'000'000;
    static constexpr std::uint64_t MaxNodes = 1'000'000'000'000;
    static constexpr std::int32_t DefaultTrials = 100;
    static constexpr std::int32_t MaxTrials = 1'000'000;

    // The arguments after the program name. Throws UsageError naming the first problem.
    [[nodiscard]] static LayoutOptions Parse(const std::vector<std::string>& arguments);
    [[nodiscard]] static std::string Help();
};

} // namespace Korvanel::Games::Quillory::Tools::Layout
