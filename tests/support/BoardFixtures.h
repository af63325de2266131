#pragma once

#include "base/Random.h"
#include "model/Arrangement.h"
#include "model/TypeFactory.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace Quillory::Testing {

using namespace Korvanel::Games::Quillory::Model;

// A ready board from (position, face index) pairs, in that map order.
inline Arrangement BoardOf(const std::vector<std::pair<Position, int>>& tiles, std::uint64_t seed = 1)
{
    const auto faces = TypeFactory::MakeAll();
    TileMapping mapping;
    for (const auto& [p, face] : tiles)
        mapping.set(p, std::make_shared<Tile>(faces[static_cast<std::size_t>(face)]));
    return Arrangement(std::move(mapping), [seed] { return Base::Random(seed); });
}

// A symmetric-free random layout grown by the placement rule: `count` positions on a
// board of about `span` by `span` tiles, in up to `layers` layers.
inline Configuration RandomLayout(std::uint64_t seed, int count, int span = 12, int layers = 5)
{
    Base::Random random(seed);
    Configuration layout;
    int attempts = 0;
    while (layout.Size() < count && attempts < 100000) {
        ++attempts;
        const Position p(random.Next(0, 2 * span), random.Next(0, 2 * span), random.Next(0, layers));
        if (!layout.Contains(p) && layout.IsPlaceable(p))
            layout.Add(p);
    }
    return layout;
}

// 144 positions: 12 x 8 on the ground, 8 x 4 on it, 4 x 4 on top.
inline Configuration Pyramid144()
{
    Configuration layout;
    for (int j = 0; j < 16; j += 2)
        for (int i = 0; i < 24; i += 2)
            layout.Add(Position(i, j, 0));
    for (int j = 4; j < 12; j += 2)
        for (int i = 4; i < 20; i += 2)
            layout.Add(Position(i, j, 1));
    for (int j = 4; j < 12; j += 2)
        for (int i = 8; i < 16; i += 2)
            layout.Add(Position(i, j, 2));
    return layout;
}

} // namespace Quillory::Testing
