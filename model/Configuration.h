#pragma once

#include "model/Position.h"
#include "model/PositionIndex.h"

#include <cstdint>
#include <vector>

namespace Korvanel::Games::Quillory::Model {

// The shape of a board: an ordered list of occupied positions, without faces, and every
// geometric question of the game about it. The list keeps insertion order (listings and
// the generator's trimming follow it) and may hold any positions; membership is answered
// from an index, so each rule is a handful of constant-time look-ups.
class Configuration {
public:
    // The measurements of a configuration. CENTER is half the extent along each axis,
    // measured from the minimum corner.
    struct Data {
        struct Vector3 {
            float x = 0, y = 0, z = 0;
            bool operator==(const Vector3&) const = default;
        };

        std::int32_t MIN_I = 0;
        std::int32_t MIN_J = 0;
        std::int32_t MIN_K = 0;
        std::int32_t MAX_I = 0;
        std::int32_t MAX_J = 0;
        std::int32_t MAX_K = 0;
        Vector3 CENTER;

        Data() = default;
        Data(std::int32_t minI, std::int32_t minJ, std::int32_t minK, std::int32_t maxI, std::int32_t maxJ,
            std::int32_t maxK, Vector3 center);
        bool operator==(const Data&) const = default;
    };

    Configuration() = default;
    // Takes the caller's list as its own.
    explicit Configuration(std::vector<Position> positions);

    void Add(const Position& p);
    // Removes the first position equal to `p`; nothing when there is none.
    void Remove(const Position& p);
    [[nodiscard]] bool Contains(const Position& p) const { return index.Contains(p); }
    [[nodiscard]] int Size() const { return static_cast<int>(positions.size()); }

    // A copy of the list, in its order.
    [[nodiscard]] std::vector<Position> Positions() const { return positions; }
    // The list itself, for walking without a copy.
    [[nodiscard]] const std::vector<Position>& PositionList() const { return positions; }
    // The positions, in list order, that are available now.
    [[nodiscard]] std::vector<Position> AvailablePositions() const;

    [[nodiscard]] bool IsLeftFree(const Position& p) const;
    [[nodiscard]] bool IsRightFree(const Position& p) const;
    [[nodiscard]] bool IsTopFree(const Position& p) const;
    [[nodiscard]] bool IsTopLeftFree(const Position& p) const;
    [[nodiscard]] bool IsTopRightFree(const Position& p) const;
    // Nothing lies on any part of it in the layer directly above.
    [[nodiscard]] bool IsVisible(const Position& p) const;
    // The free-tile rule: visible, and open on the left or on the right.
    [[nodiscard]] bool IsAvailable(const Position& p) const;
    // A new tile could be laid at `p`: it overlaps nothing in its layer and is carried.
    [[nodiscard]] bool IsPlaceable(const Position& p) const;

    // One pass over the list; never asked of an empty configuration.
    [[nodiscard]] Data MakeData() const;

private:
    std::vector<Position> positions;
    PositionIndex index;
};

} // namespace Korvanel::Games::Quillory::Model
