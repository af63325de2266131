#include "model/Configuration.h"

#include "model/PositionExtensions.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace Korvanel::Games::Quillory::Model {

using namespace PositionExtensions;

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
    for (const auto& p : positions)
        index.Add(p);
}

void Configuration::Add(const Position& p)
{
    positions.push_back(p);
    index.Add(p);
}

void Configuration::Remove(const Position& p)
{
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

bool Configuration::IsLeftFree(const Position& p) const
{
    return !Contains(Left(p)) && !Contains(LeftForward(p)) && !Contains(LeftBackward(p));
}

bool Configuration::IsRightFree(const Position& p) const
{
    return !Contains(Right(p)) && !Contains(RightForward(p)) && !Contains(RightBackward(p));
}

bool Configuration::IsTopFree(const Position& p) const
{
    return !Contains(Top(p)) && !Contains(TopForward(p)) && !Contains(TopBackward(p));
}

bool Configuration::IsTopLeftFree(const Position& p) const
{
    return !Contains(TopLeft(p)) && !Contains(TopLeftForward(p)) && !Contains(TopLeftBackward(p));
}

bool Configuration::IsTopRightFree(const Position& p) const
{
    return !Contains(TopRight(p)) && !Contains(TopRightForward(p)) && !Contains(TopRightBackward(p));
}

bool Configuration::IsVisible(const Position& p) const
{
    return IsTopFree(p) && IsTopLeftFree(p) && IsTopRightFree(p);
}

bool Configuration::IsAvailable(const Position& p) const
{
    return (IsLeftFree(p) || IsRightFree(p)) && IsVisible(p);
}

bool Configuration::IsPlaceable(const Position& p) const
{
    const bool overlaps = Contains(LeftIntersection(p)) || Contains(RightIntersection(p))
        || Contains(ForwardIntersection(p)) || Contains(BackwardIntersection(p))
        || Contains(DiagonalLeftForwardIntersection(p)) || Contains(DiagonalLeftBackwardIntersection(p))
        || Contains(DiagonalRightForwardIntersection(p)) || Contains(DiagonalRightBackwardIntersection(p));
    if (overlaps)
        return false;
    return p.k <= 0 || Contains(Bottom(p)) || (Contains(BottomLeft(p)) && Contains(BottomRight(p)))
        || (Contains(BottomForward(p)) && Contains(BottomBackward(p)));
}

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
        return static_cast<float>(static_cast<std::int32_t>(static_cast<std::uint32_t>(max) - static_cast<std::uint32_t>(min))) * 0.5F;
    };
    return Data(minI, minJ, minK, maxI, maxJ, maxK, Data::Vector3 { half(maxI, minI), half(maxJ, minJ), half(maxK, minK) });
}

} // namespace Korvanel::Games::Quillory::Model
