/*
 * Keeps a board's positions twice, as an ordered list and as a look-up index, and answers the
 * geometric questions from them. Changes go to both, since the tile rules read only the index
 * while listings and measurements walk the list.
 */
#include "model/Configuration.h"

#include "model/FreeTileRules.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace Korvanel::Games::Quillory::Model {

Configuration::Data::Data(std::int32_t minI, std::int32_t minJ, std::int32_t minK, std::int32_t maxI,
    std::int32_t maxJ, std::int32_t maxK, Vector3 center)
    : MIN_I(minI)
    , MIN_J(minJ)
    , MIN_K(minK)
    , MAX_I(maxI)
    , MAX_J(maxJ)
    , MAX_K(maxK)
    , CENTER(center)
{
}

Configuration::Configuration(std::vector<Position> list)
    : positions(std::move(list))
{
    // Reads the member, not the parameter, whose contents have already been moved away.
    index.Reserve(positions);
    for (const auto& p : positions)
        index.Add(p);
}

// Does not look for an equal position first: adding one twice lists it twice.
void Configuration::Add(const Position& p)
{
    positions.push_back(p);
    index.Add(p);
}

void Configuration::Remove(const Position& p)
{
    // A linear search, and the erase closes the hole, so the remaining positions keep their order.
    // An absent position returns before the index is touched.
    const auto it = std::find(positions.begin(), positions.end(), p);
    if (it == positions.end())
        return;
    positions.erase(it);
    index.Remove(p);
}

std::vector<Position> Configuration::AvailablePositions() const
{
    std::vector<Position> available;
    for (const auto& p : positions) {
        if (IsAvailable(p))
            available.push_back(p);
    }
    return available;
}

bool Configuration::IsLeftFree(const Position& p) const { return FreeTileRules::IsLeftFree(index, p); }
bool Configuration::IsRightFree(const Position& p) const { return FreeTileRules::IsRightFree(index, p); }
bool Configuration::IsTopFree(const Position& p) const { return FreeTileRules::IsTopFree(index, p); }
bool Configuration::IsTopLeftFree(const Position& p) const { return FreeTileRules::IsTopLeftFree(index, p); }
bool Configuration::IsTopRightFree(const Position& p) const { return FreeTileRules::IsTopRightFree(index, p); }
bool Configuration::IsVisible(const Position& p) const { return FreeTileRules::IsVisible(index, p); }
bool Configuration::IsAvailable(const Position& p) const { return FreeTileRules::IsAvailable(index, p); }
bool Configuration::IsPlaceable(const Position& p) const { return FreeTileRules::IsPlaceable(index, p); }

// With i running from 2 to 7, MIN_I is 2, MAX_I is 7 and CENTER.x is 2.5, so the middle in board
// coordinates is MIN_I + CENTER.x = 4.5.
Configuration::Data Configuration::MakeData() const
{
    constexpr auto largest = std::numeric_limits<std::int32_t>::max();
    constexpr auto smallest = std::numeric_limits<std::int32_t>::min();
    std::int32_t minI = largest, minJ = largest, minK = largest;
    std::int32_t maxI = smallest, maxJ = smallest, maxK = smallest;
    for (const auto& p : positions) {
        minI = std::min(minI, p.i);
        minJ = std::min(minJ, p.j);
        minK = std::min(minK, p.k);
        maxI = std::max(maxI, p.i);
        maxJ = std::max(maxJ, p.j);
        maxK = std::max(maxK, p.k);
    }
    // The difference is taken in 32-bit integers and only then made a float.
    const auto half = [](std::int32_t max, std::int32_t min) {
        // Unsigned subtraction wraps where a signed one would overflow, which is undefined. An
        // extent above the 32-bit signed maximum therefore comes out negative.
        return static_cast<float>(static_cast<std::int32_t>(static_cast<std::uint32_t>(max) - static_cast<std::uint32_t>(min))) * 0.5F;
    };
    return Data(minI, minJ, minK, maxI, maxJ, maxK, Data::Vector3 { half(maxI, minI), half(maxJ, minJ), half(maxK, minK) });
}

} // namespace Korvanel::Games::Quillory::Model
