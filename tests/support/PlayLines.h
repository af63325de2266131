#pragma once

#include "model/Arrangement.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

namespace Quillory::Testing {

using PairMove = std::pair<Korvanel::Games::Quillory::Model::Position, Korvanel::Games::Quillory::Model::Position>;

// The pairs of a deal in the order they were dealt (the mapping's order): taken in that
// order they clear a board that was dealt completely.
inline std::vector<PairMove> DealtOrder(const Korvanel::Games::Quillory::Model::Arrangement& a)
{
    std::vector<PairMove> moves;
    const auto& mapping = a.Mapping();
    for (auto it = mapping.begin(); it != mapping.end(); ++it) {
        const auto first = it->first;
        ++it;
        moves.emplace_back(first, it->first);
    }
    return moves;
}

// Legal matches (two free tiles of one face) that end on a board with tiles left but no
// free pair; none when the search finds none within `budget` boards looked at.
inline std::optional<std::vector<PairMove>> FindDeadEnd(
    const Korvanel::Games::Quillory::Model::Arrangement& start, int budget = 20000)
{
    using namespace Korvanel::Games::Quillory::Model;
    std::set<std::vector<std::tuple<int, int, int>>> seen;
    std::vector<PairMove> line;
    std::function<bool(const Arrangement&)> search = [&](const Arrangement& board) {
        if (--budget < 0)
            return false;
        const std::vector<Position> free = board.CurrentConfiguration().AvailablePositions();
        for (std::size_t a = 0; a < free.size(); ++a) {
            for (std::size_t b = a + 1; b < free.size(); ++b) {
                const Type& face = (*board.Mapping().find(free[a]))->Type();
                if (!(face == (*board.Mapping().find(free[b]))->Type()))
                    continue;
                Arrangement next = board;
                next.Match(std::make_shared<Match>(free[a], free[b], face));
                if (next.IsEmpty())
                    continue;
                std::vector<std::tuple<int, int, int>> left;
                for (const Position& p : next.CurrentConfiguration().PositionList())
                    left.emplace_back(p.i, p.j, p.k);
                std::sort(left.begin(), left.end());
                if (!seen.insert(left).second)
                    continue;
                line.emplace_back(free[a], free[b]);
                if (next.IsBlocked() || search(next))
                    return true;
                line.pop_back();
            }
        }
        return false;
    };
    if (search(start))
        return line;
    return std::nullopt;
}

} // namespace Quillory::Testing
