#pragma once

#include "model/Solver.h"

#include <string>

namespace Korvanel::Games::Quillory::Tools::Layout {

// What solve prints: the verdict, the positions searched and, for a clearable board, the
// winning order.
class SolutionPrinter {
public:
    // "verdict: clearable", "verdict: cannot be cleared" or "verdict: unknown", then
    // "nodes: N", then one "i j k i j k groupId subtileId" per pair in order; or
    // {"verdict": "clearable" | "cannot-be-cleared" | "unknown", "nodes": N,
    //  "order": [{"p1": {"i", "j", "k"}, "p2": {...}, "groupId", "subtileId"}...]}.
    [[nodiscard]] static std::string Print(const Model::Solver& solver, bool json);
};

} // namespace Korvanel::Games::Quillory::Tools::Layout
