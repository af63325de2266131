#include "model/Arrangement.h"

#include "base/Exceptions.h"
#include "model/FreeTileRules.h"
#include "model/PositionIndex.h"
#include "model/RandomOrder.h"
#include "model/TypeFactory.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <utility>

namespace Korvanel::Games::Quillory::Model {

namespace {

// 42 faces, each used for at most two pairs.
constexpr std::size_t MaxDealtPositions = 168;

// The first entry of `list`, scanning from a random start and wrapping around, that is
// available in `board` and differs from `skip`.
std::optional<Position> FirstAvailableFrom(const std::vector<Position>& list, const PositionIndex& board,
    Base::Random& random, const std::optional<Position>& skip)
{
    const auto size = static_cast<std::int32_t>(list.size());
    const std::int32_t start = random.Next(0, size);
    for (std::int32_t n = 0; n < size; ++n) {
        const Position& p = list[static_cast<std::size_t>((start + n) % size)];
        if (skip && p == *skip)
            continue;
        if (FreeTileRules::IsAvailable(board, p))
            return p;
    }
    return std::nullopt;
}

void RemoveFirst(std::vector<Position>& list, const Position& p)
{
    const auto it = std::find(list.begin(), list.end(), p);
    if (it != list.end())
        list.erase(it);
}

void RemovePiece(std::vector<TilePtr>& tiles, const TilePtr& piece)
{
    const auto it = std::find(tiles.begin(), tiles.end(), piece);
    if (it != tiles.end())
        tiles.erase(it);
}

} // namespace

Arrangement::Arrangement(Configuration configuration, RandomFactory random)
    : configuration(std::move(configuration))
    , random(std::move(random))
{
}

Arrangement::Arrangement(TileMapping mapping, RandomFactory random)
    : mapping(std::move(mapping))
    , random(std::move(random))
{
    for (const auto& [position, tile] : this->mapping) {
        configuration.Add(position);
        tiles.push_back(tile);
    }
}

Arrangement::Arrangement(Configuration configuration, TileMapping mapping, RandomFactory random)
    : configuration(std::move(configuration))
    , mapping(std::move(mapping))
    , random(std::move(random))
{
    for (const auto& entry : this->mapping)
        tiles.push_back(entry.second);
}

void Arrangement::Shuffle()
{
    const std::vector<Position> layout = configuration.Positions();
    if (layout.size() % 2 != 0 || layout.size() > MaxDealtPositions) {
        throw Base::InvalidOperationException("cannot deal " + std::to_string(layout.size())
            + " positions: a deal needs an even number of at most " + std::to_string(MaxDealtPositions));
    }
    Base::Random rng = random();

    // The working board: only membership matters to the free-tile rule, so the dealer
    // keeps the positions left in an index of its own.
    PositionIndex board;
    board.Reserve(layout);
    for (const auto& p : layout)
        board.Add(p);
    std::vector<Position> freed;
    freed.reserve(layout.size());
    std::vector<Position> remaining = RandomOrder(layout, rng);
    std::vector<Position> higher;
    higher.reserve(layout.size());
    dealtComplete = true;

    std::int32_t top = 0;
    while (!remaining.empty()) {
        // `higher` is the top layer of what remains, in the order of `remaining`. It is
        // kept up to date as pairs go and rebuilt only when the top layer is used up.
        if (higher.empty()) {
            top = remaining.front().k;
            for (const auto& p : remaining)
                top = std::max(top, p.k);
            for (const auto& p : remaining) {
                if (p.k == top)
                    higher.push_back(p);
            }
        }

        const std::optional<Position> p1 = FirstAvailableFrom(higher, board, rng, std::nullopt);
        // The top layer's leftmost position is always free, so there always is a first one.
        if (!p1)
            break;
        freed.push_back(*p1);
        const std::optional<Position> p2 = FirstAvailableFrom(remaining, board, rng, p1);
        if (p2)
            freed.push_back(*p2);
        else
            dealtComplete = false;

        for (const std::optional<Position>& taken : { p1, p2 }) {
            if (!taken)
                continue;
            board.Remove(*taken);
            RemoveFirst(remaining, *taken);
            if (taken->k == top)
                RemoveFirst(higher, *taken);
        }
    }

    mapping.reserve(freed.size());
    tiles.reserve(freed.size());
    // Each face carries its use count while it can still be drawn; at four tiles it leaves.
    std::vector<std::pair<Type, int>> faces;
    faces.reserve(42);
    for (Type& face : RandomOrder(TypeFactory::MakeAll(), rng))
        faces.emplace_back(std::move(face), 0);
    for (std::size_t x = 0; x + 1 < freed.size(); x += 2) {
        const auto at = static_cast<std::size_t>(rng.Next(0, static_cast<std::int32_t>(faces.size())));
        const Type face = faces[at].first;
        const int uses = faces[at].second += 2;
        auto first = std::make_shared<Tile>(face);
        auto second = std::make_shared<Tile>(face);
        if (uses > 3)
            faces.erase(faces.begin() + static_cast<std::ptrdiff_t>(at));
        mapping.set(freed[x], first);
        mapping.set(freed[x + 1], second);
        tiles.push_back(std::move(first));
        tiles.push_back(std::move(second));
    }
}

void Arrangement::Match(const MatchPtr& match)
{
    configuration.Remove(match->P1());
    configuration.Remove(match->P2());
    for (const Position& p : { match->P1(), match->P2() }) {
        if (const TilePtr* piece = mapping.find(p))
            RemovePiece(tiles, *piece);
    }
    mapping.erase(match->P1());
    mapping.erase(match->P2());
    matches.push_back(match);
}

MatchPtr Arrangement::Undo()
{
    if (matches.empty())
        return nullptr;
    MatchPtr match = matches.back();
    matches.pop_back();
    auto first = std::make_shared<Tile>(match->Type());
    auto second = std::make_shared<Tile>(match->Type());
    mapping.set(match->P1(), first);
    mapping.set(match->P2(), second);
    tiles.push_back(std::move(first));
    tiles.push_back(std::move(second));
    configuration.Add(match->P1());
    configuration.Add(match->P2());
    return match;
}

MatchPtr Arrangement::Hint() const
{
    Base::Random rng = random();
    const std::vector<Position> order = RandomOrder(configuration.Positions(), rng);
    const auto size = static_cast<std::int32_t>(order.size());
    const std::int32_t start = rng.Next(0, size);
    std::unordered_map<Type, Position, TypeHash> firstSeen;
    for (std::int32_t n = 0; n < size; ++n) {
        const Position& p = order[static_cast<std::size_t>((start + n) % size)];
        if (!configuration.IsAvailable(p))
            continue;
        const TilePtr* piece = mapping.find(p);
        if (piece == nullptr)
            continue;
        const Type& face = (*piece)->Type();
        if (const auto seen = firstSeen.find(face); seen != firstSeen.end())
            return std::make_shared<Model::Match>(seen->second, p, face);
        firstSeen.emplace(face, p);
    }
    return nullptr;
}

bool Arrangement::IsBlocked() const
{
    // Faces are told apart by hash here; the 42 faces all hash differently. Each face is
    // seen once before a repeat, so a small fixed buffer serves the game's faces and a
    // vector takes any more. A repeat needs two free pieces, so fewer than two is blocked.
    std::array<std::int32_t, 64> seen {};
    std::size_t seenCount = 0;
    std::vector<std::int32_t> more;
    for (const Position& p : configuration.PositionList()) {
        if (!configuration.IsAvailable(p))
            continue;
        const TilePtr* piece = mapping.find(p);
        if (piece == nullptr)
            continue;
        const std::int32_t hash = (*piece)->Type().GetHashCode();
        const auto seenEnd = seen.begin() + static_cast<std::ptrdiff_t>(seenCount);
        if (std::find(seen.begin(), seenEnd, hash) != seenEnd || std::find(more.begin(), more.end(), hash) != more.end())
            return false;
        if (seenCount < seen.size())
            seen[seenCount++] = hash;
        else
            more.push_back(hash);
    }
    return true;
}

} // namespace Korvanel::Games::Quillory::Model
