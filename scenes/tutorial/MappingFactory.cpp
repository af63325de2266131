/*
 * Builds the tutorial boards from literal tables that Make turns into a mapping of positions to
 * tiles. Neighbours in a row are 2 apart in the first coordinate and rows 2 apart in the second,
 * so an odd value is a shift by half a tile; the third is the layer. Each face is listed twice on
 * its board, so the tiles pair off completely.
 */
#include "scenes/tutorial/MappingFactory.h"

#include <initializer_list>
#include <memory>
#include <string>

namespace Korvanel::Games::Quillory::UseCases::Tutorial::Impl {

using Model::Position;
using Model::Tile;
using Model::TileMapping;
using Model::Type;

namespace {

// One table line: where a tile lies and the values its Type is made from.
struct Entry {
    Position position;
    std::int32_t groupId;
    std::int32_t subtileId;
    const char* name;
};

// Makes a separate Tile for each entry, so the two tiles of a pair are equal in face but distinct
// objects.
TileMapping Make(std::initializer_list<Entry> entries)
{
    TileMapping mapping;
    mapping.reserve(entries.size());
    for (const Entry& e : entries)
        mapping.set(e.position, std::make_shared<Tile>(Type(e.groupId, e.subtileId, e.name)));
    return mapping;
}

} // namespace

// The faces mirror each other around the middle: 0 pairs with 10, then 2 with 8, then 4 with 6.
TileMapping MappingFactory::SameTiles()
{
    return Make({
        { { 0, 0, 0 }, 12, 0, "Dots 2" },
        { { 2, 0, 0 }, 30, 0, "East Wind" },
        { { 4, 0, 0 }, 35, 2, "Chrysanthemum Flower" },
        { { 6, 0, 0 }, 35, 2, "Chrysanthemum Flower" },
        { { 8, 0, 0 }, 30, 0, "East Wind" },
        { { 10, 0, 0 }, 12, 0, "Dots 2" },
    });
}

// An upper tile at { 0, 1, 1 } rests on halves of { 0, 0, 0 } and { 0, 2, 0 }, and holds both down
// until it is matched.
TileMapping MappingFactory::ExtraLayers()
{
    return Make({
        { { 0, 0, 0 }, 10, 0, "Green Dragon" },
        { { 2, 0, 0 }, 6, 0, "Bamboo 6" },
        { { 4, 0, 0 }, 25, 0, "Characters 5" },
        { { 6, 0, 0 }, 34, 3, "Winter Season" },
        { { 0, 2, 0 }, 0, 0, "Red Dragon" },
        { { 2, 2, 0 }, 0, 0, "Red Dragon" },
        { { 4, 2, 0 }, 25, 0, "Characters 5" },
        { { 6, 2, 0 }, 6, 0, "Bamboo 6" },
        { { 0, 1, 1 }, 35, 3, "Bamboo Flower" },
        { { 2, 1, 1 }, 34, 3, "Winter Season" },
        { { 4, 1, 1 }, 10, 0, "Green Dragon" },
        { { 6, 1, 1 }, 35, 3, "Bamboo Flower" },
    });
}

// Layers of 10, 4, 3 and 1 tiles, nine pairs in all. The tile at { 1, 1, 1 } rests on the corners
// of four tiles, while the top one at { 4, 1, 3 } lies squarely on { 4, 1, 2 }.
TileMapping MappingFactory::SlightlyHard()
{
    return Make({
        { { 0, 0, 0 }, 4, 0, "Bamboo 4" },
        { { 2, 0, 0 }, 35, 0, "Plum Flower" },
        { { 4, 0, 0 }, 21, 0, "Characters 1" },
        { { 6, 0, 0 }, 21, 0, "Characters 1" },
        { { 8, 0, 0 }, 23, 0, "Characters 3" },
        { { 0, 2, 0 }, 16, 0, "Dots 6" },
        { { 2, 2, 0 }, 35, 0, "Plum Flower" },
        { { 4, 2, 0 }, 12, 0, "Dots 2" },
        { { 6, 2, 0 }, 12, 0, "Dots 2" },
        { { 8, 2, 0 }, 10, 0, "Green Dragon" },
        { { 1, 1, 1 }, 13, 0, "Dots 3" },
        { { 3, 1, 1 }, 10, 0, "Green Dragon" },
        { { 5, 1, 1 }, 23, 0, "Characters 3" },
        { { 7, 1, 1 }, 16, 0, "Dots 6" },
        { { 2, 1, 2 }, 34, 0, "Spring Season" },
        { { 4, 1, 2 }, 13, 0, "Dots 3" },
        { { 6, 1, 2 }, 4, 0, "Bamboo 4" },
        { { 4, 1, 3 }, 34, 0, "Spring Season" },
    });
}

} // namespace Korvanel::Games::Quillory::UseCases::Tutorial::Impl
