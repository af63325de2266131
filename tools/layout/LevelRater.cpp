/*
 * Rates a layout by dealing it from consecutive seeds, playing each deal with random picks and
 * asking the solver how long the play stayed winnable. Rate keeps the untouched deal beside the
 * board it plays, because VerdictAfter replays the recorded matches on copies of that deal. Sums
 * gathered over the trials become averages at the end, and Print turns the finished rating into
 * text or JSON.
 */
#include "tools/layout/LevelRater.h"

#include "base/Random.h"
#include "model/Arrangement.h"
#include "model/Solver.h"

#include <charconv>
#include <cstddef>
#include <utility>
#include <vector>

namespace Korvanel::Games::Quillory::Tools::Layout {

namespace {

// The plays draw from their own stream, apart from the deal's.
constexpr std::uint64_t PlayStream = 0x706c6179;

// Every pair of free tiles with one face, in the configuration's order.
std::vector<Model::MatchPtr> FreePairs(const Model::Arrangement& board)
{
    // Comparing a tile only with later ones lists each pair once: four free tiles of one face give
    // 6 pairs. The lookups are dereferenced unchecked, so every available position needs a tile in
    // the mapping.
    const std::vector<Model::Position> available = board.CurrentConfiguration().AvailablePositions();
    std::vector<Model::MatchPtr> pairs;
    for (std::size_t x = 0; x < available.size(); ++x) {
        const Model::Type& face = (*board.Mapping().find(available[x]))->Type();
        for (std::size_t y = x + 1; y < available.size(); ++y) {
            if ((*board.Mapping().find(available[y]))->Type() == face)
                pairs.push_back(std::make_shared<Model::Match>(available[x], available[y], face));
        }
    }
    return pairs;
}

// Replays the first `moves` matches on a copy of the deal and searches from there with a new
// solver, so each call has its own node budget. `moves` must not exceed played.size().
Model::SolverVerdict VerdictAfter(const Model::Arrangement& fresh, const std::vector<Model::MatchPtr>& played,
    std::size_t moves, std::uint64_t nodes)
{
    Model::Arrangement position = fresh;
    for (std::size_t m = 0; m < moves; ++m)
        position.Match(played[m]);
    Model::Solver solver(position);
    return solver.Step(nodes);
}

std::string Share(double value)
{
    // to_chars ignores the locale, so the decimal point stays the dot JSON needs. It writes no
    // terminating zero, so result.ptr marks the end: 0.375 becomes 0.3750.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 4);
    return std::string(buffer, result.ptr);
}

} // namespace

LevelRating LevelRater::Rate(const Model::Configuration& layout, int trials, std::uint64_t firstDealSeed,
    std::uint64_t nodes)
{
    LevelRating rating;
    rating.tiles = layout.Size();
    rating.trials = trials;
    const double pairs = rating.tiles / 2.0;
    int cleared = 0;
    int clearable = 0;
    std::uint64_t moves = 0;
    std::uint64_t choices = 0;
    double taken = 0;
    double whileClearable = 0;
    for (int t = 0; t < trials; ++t) {
        const std::uint64_t seed = firstDealSeed + static_cast<std::uint64_t>(t);
        Model::Arrangement fresh(layout, [seed] { return Base::Random(seed); });
        fresh.Shuffle();

        Model::Arrangement board = fresh;
        Base::Random random(seed, PlayStream);
        std::vector<Model::MatchPtr> played;
        for (;;) {
            const std::vector<Model::MatchPtr> free = FreePairs(board);
            if (free.empty())
                break;
            ++moves;
            choices += free.size();
            const Model::MatchPtr pick = free[random.NextUInt32(static_cast<std::uint32_t>(free.size()))];
            board.Match(pick);
            played.push_back(pick);
        }
        cleared += board.IsEmpty() ? 1 : 0;
        // A play that took 12 pairs of 32 tiles adds 24 / 32 = 0.75. An empty layout counts as
        // fully taken, which avoids dividing by zero.
        taken += rating.tiles == 0 ? 1.0 : static_cast<double>(2 * played.size()) / rating.tiles;

        Model::Solver solver(fresh);
        const Model::SolverVerdict deal = solver.Step(nodes);
        clearable += deal == Model::SolverVerdict::Clearable ? 1 : 0;
        rating.unknown += deal == Model::SolverVerdict::Unknown ? 1 : 0;

        // The last position of the play that can still be cleared: a position reached from
        // a dead one is dead too, so the clearable ones come first and a halving search
        // finds the last. The play ends empty (all clearable) or blocked (dead).
        std::size_t last = played.size();
        // A deal proved dead had no winnable stretch, so no search is needed. An emptied board
        // keeps last at played.size(): the play itself shows its positions were clearable, even if
        // the solver answered Unknown.
        if (deal == Model::SolverVerdict::CannotBeCleared) {
            last = 0;
        } else if (!board.IsEmpty()) {
            std::size_t low = 0;
            std::size_t high = played.size();
            // low counts as clearable and high as dead throughout. With 10 pairs played and the
            // last clearable position after 6, middle goes 5, 7, 6 and low ends at 6; on 32 tiles
            // that adds 6 / 16 = 0.375.
            while (high - low > 1) {
                const std::size_t middle = low + (high - low) / 2;
                const Model::SolverVerdict verdict = VerdictAfter(fresh, played, middle, nodes);
                if (verdict == Model::SolverVerdict::CannotBeCleared) {
                    high = middle;
                } else {
                    rating.unknown += verdict == Model::SolverVerdict::Unknown ? 1 : 0;
                    low = middle;
                }
            }
            last = low;
        }
        whileClearable += rating.tiles == 0 ? 1.0 : static_cast<double>(last) / pairs;
    }
    if (trials > 0) {
        rating.cleared = static_cast<double>(cleared) / trials;
        rating.tilesTaken = taken / trials;
        rating.pairsWhileClearable = whileClearable / trials;
        rating.clearableDeals = static_cast<double>(clearable) / trials;
    }
    // Pooled over the moves of all trials, not averaged per trial: 10 choices in 2 moves and 1
    // choice in 1 move give 11 / 3 = 3.6667.
    rating.freePairsPerMove = moves == 0 ? 0.0 : static_cast<double>(choices) / static_cast<double>(moves);
    return rating;
}

std::string LevelRater::Print(const LevelRating& rating, bool json)
{
    // Both formats come from this one list; its values are all numbers, so JSON needs no quotes
    // around them.
    const std::vector<std::pair<std::string, std::string>> lines {
        { "tiles", std::to_string(rating.tiles) },
        { "trials", std::to_string(rating.trials) },
        { "cleared", Share(rating.cleared) },
        { "freePairsPerMove", Share(rating.freePairsPerMove) },
        { "tilesTaken", Share(rating.tilesTaken) },
        { "pairsWhileClearable", Share(rating.pairsWhileClearable) },
        { "clearableDeals", Share(rating.clearableDeals) },
        { "unknown", std::to_string(rating.unknown) },
    };
    std::string out = json ? "{\n" : "";
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const auto& [name, value] = lines[n];
        if (json)
            out += "  \"" + name + "\": " + value + (n + 1 < lines.size() ? ",\n" : "\n");
        else
            out += name + ": " + value + '\n';
    }
    if (json)
        out += "}\n";
    return out;
}

} // namespace Korvanel::Games::Quillory::Tools::Layout
