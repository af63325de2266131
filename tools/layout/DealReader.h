#pragma once

#include "model/Arrangement.h"
#include "model/Solver.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace Korvanel::Games::Quillory::Tools::Layout {

// Reads a board as `deal` prints it, in either form: lines of "i j k groupId subtileId"
// with an optional last "complete: true|false" line, or the --json document
// {"tiles": [{"i", "j", "k", "groupId", "subtileId"}...], "complete": ...}. The form is
// told by the first character that is not a space. The tiles keep the order they are
// given in; "complete" is not needed and not used. Anything else, or a position given
// twice, is a UsageError naming the line (and column).
class DealReader {
public:
    // Far beyond any board; keeps a stray huge file from exhausting memory.
    static constexpr std::size_t MaxInputBytes = std::size_t { 16 } << 20U;
    // The most tiles the solver searches.
    static constexpr std::size_t MaxTiles = Model::Solver::MaxTiles;

    // `source` names the input in messages.
    [[nodiscard]] static Model::TileMapping Parse(std::string_view text, const std::string& source);
    // Reads the file, or standard input for "-", and parses it.
    [[nodiscard]] static Model::TileMapping Read(const std::string& path);
};

} // namespace Korvanel::Games::Quillory::Tools::Layout
