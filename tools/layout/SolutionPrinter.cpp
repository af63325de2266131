/*
 * Turns a solver's current state into text lines or a JSON object. Print only reads the verdict,
 * node count and winning order, so the search has to be run on the solver beforehand. The JSON is
 * joined by hand without escaping, which works because it holds only fixed words and integers.
 */
#include "tools/layout/SolutionPrinter.h"

#include <cstddef>

namespace Korvanel::Games::Quillory::Tools::Layout {

namespace {

std::string Coordinates(const Model::Position& p)
{
    return std::to_string(p.i) + " " + std::to_string(p.j) + " " + std::to_string(p.k);
}

std::string JsonPosition(const Model::Position& p)
{
    return "{\"i\": " + std::to_string(p.i) + ", \"j\": " + std::to_string(p.j) + ", \"k\": " + std::to_string(p.k) + "}";
}

} // namespace

std::string SolutionPrinter::Print(const Model::Solver& solver, bool json)
{
    using Model::SolverVerdict;
    const SolverVerdict verdict = solver.Verdict();
    const std::vector<Model::MatchPtr> order = solver.WinningOrder();
    std::string out;
    if (!json) {
        // Any verdict other than the two named ones prints as unknown. The JSON branch spells the
        // middle one with hyphens, so the two wordings are not interchangeable.
        out += verdict == SolverVerdict::Clearable ? "verdict: clearable\n"
            : verdict == SolverVerdict::CannotBeCleared ? "verdict: cannot be cleared\n"
                                                        : "verdict: unknown\n";
        out += "nodes: " + std::to_string(solver.Nodes()) + '\n';
        for (const Model::MatchPtr& m : order) {
            out += Coordinates(m->P1()) + ' ' + Coordinates(m->P2()) + ' ' + std::to_string(m->Type().GroupId())
                + ' ' + std::to_string(m->Type().SubtileId()) + '\n';
        }
        return out;
    }
    out += "{\n  \"verdict\": ";
    out += verdict == SolverVerdict::Clearable ? "\"clearable\""
        : verdict == SolverVerdict::CannotBeCleared ? "\"cannot-be-cleared\""
                                                    : "\"unknown\"";
    out += ",\n  \"nodes\": " + std::to_string(solver.Nodes()) + ",\n  \"order\": [";
    for (std::size_t n = 0; n < order.size(); ++n) {
        const Model::Match& m = *order[n];
        // The separator goes before each entry, so no comma follows the last one.
        out += n == 0 ? "\n    " : ",\n    ";
        out += "{\"p1\": " + JsonPosition(m.P1()) + ", \"p2\": " + JsonPosition(m.P2())
            + ", \"groupId\": " + std::to_string(m.Type().GroupId()) + ", \"subtileId\": " + std::to_string(m.Type().SubtileId())
            + "}";
    }
    // An empty order closes on the same line as its bracket, giving "order": [].
    out += order.empty() ? "]\n}\n" : "\n  ]\n}\n";
    return out;
}

} // namespace Korvanel::Games::Quillory::Tools::Layout
