#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace Korvanel::Games::Quillory::Model {

// A point of the board grid, in half-tile units along i (right) and j (forward) and whole
// layers along k (up). A tile covers two units of i and j. Positions are plain values.
struct Position {
    std::int32_t i = 0;
    std::int32_t j = 0;
    std::int32_t k = 0;

    constexpr Position() = default;
    constexpr Position(std::int32_t i, std::int32_t j, std::int32_t k)
        : i(i)
        , j(j)
        , k(k)
    {
    }

    constexpr bool operator==(const Position&) const = default;
    [[nodiscard]] constexpr bool Equals(const Position& other) const { return *this == other; }

    // FNV-1 style over the three coordinates as whole 32-bit values; part of the game's
    // behaviour, so it is fixed rather than left to std::hash.
    [[nodiscard]] constexpr std::int32_t GetHashCode() const
    {
        std::uint32_t hash = 2166136261U;
        hash = (hash * 16777619U) ^ static_cast<std::uint32_t>(i);
        hash = (hash * 16777619U) ^ static_cast<std::uint32_t>(j);
        hash = (hash * 16777619U) ^ static_cast<std::uint32_t>(k);
        return static_cast<std::int32_t>(hash);
    }

    // "(i,j,k)"
    [[nodiscard]] std::string ToString() const;
};

struct PositionHash {
    std::size_t operator()(const Position& p) const { return static_cast<std::uint32_t>(p.GetHashCode()); }
};

} // namespace Korvanel::Games::Quillory::Model

template <>
struct std::hash<Korvanel::Games::Quillory::Model::Position> : Korvanel::Games::Quillory::Model::PositionHash {};
